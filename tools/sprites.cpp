#include "tools/sprites.h"

#include <algorithm>
#include <cmath>

#include "tools/colour_mapping.h"
#include "tools/drawing.h"
#include "tools/palette_plan.h"

namespace {

constexpr int Cell = 12;
// How many Interior entries one standard deviation of the grain spans.
constexpr float InteriorGrainContrast = 0.95f;

std::vector<Colour> RampOf(const IndexedPicture& picture, PaletteRange range) {
    std::vector<Colour> ramp;
    for (int index : Entries(range)) ramp.push_back(ToColour(picture.colours[index]));
    return ramp;
}

void MapSprite(IndexedPicture& sheet, const Canvas& canvas, int column, std::vector<int> choices) {
    Mapping mapping;
    // The sprite's own ramp, the outlines and white for eyes and glints: no greys,
    // which would muddy the blend of a dark rim into a bright body.
    int white = Entry(RangeGreys, Range(RangeGreys).count - 1);
    mapping.choices = Join(Join(std::move(choices), Entries(RangeOutline)), {white});
    mapping.keyBelow = 0.45f;
    MapIntoPalette(canvas, sheet, column * Cell, 0, mapping);
}

PointF Turn(PointF p, float cx, float cy, int quarterTurns) {
    for (int i = 0; i < (quarterTurns & 3); ++i) p = {cx - (p.y - cy), cy + (p.x - cx)};
    return p;
}

// Grows a polygon from its centre, for the dark outline under a shape.
std::vector<PointF> Grown(const std::vector<PointF>& polygon, float by) {
    float cx = 0, cy = 0;
    for (const PointF& p : polygon) cx += p.x, cy += p.y;
    cx /= float(polygon.size()), cy /= float(polygon.size());
    std::vector<PointF> grown;
    for (const PointF& p : polygon) {
        float dx = p.x - cx, dy = p.y - cy, d = std::sqrt(dx * dx + dy * dy);
        grown.push_back(d > 0 ? PointF{p.x + dx / d * by, p.y + dy / d * by} : p);
    }
    return grown;
}

void PaintTrail(IndexedPicture& sheet, int column) {
    Canvas c(Cell, Cell);
    std::vector<Colour> trail = RampOf(sheet, RangeTrail);
    PaintShape(
        c, {0, 0, Cell, Cell}, [](float x, float y) { return InsideEllipse(6, 6, 4.6f, 4.6f, x, y); },
        [](float, float) {
            return Colour{4, 20, 60};
        });
    PaintShape(
        c, {0, 0, Cell, Cell}, [](float x, float y) { return InsideEllipse(6, 6, 3.4f, 3.4f, x, y); },
        [&](float x, float y) {
            float d = std::sqrt((x - 5) * (x - 5) + (y - 5) * (y - 5)) / 4.2f;
            return AlongRamp({trail[2], trail[1], trail[0]}, d);
        });
    MapSprite(sheet, c, column, Entries(RangeTrail));
}

// The bugs are drawn pixel by pixel, as the left half of a mirror-symmetric
// 12 x 12 map: 'B' body, 'L' leg or feeler, 'E' eye, 'D' a dark mark on the
// body. The dark outline is grown round every drawn pixel, legs included, and
// the body's edge inside it is lit, so a bug reads on dark and light ground
// alike, even on the tiles of its own hue.
using BugMap = const char* [12];

// The crawler that follows the edge: a round beetle with a split, spotted shell.
constexpr BugMap CrawlerMap = {
    "......", "...L..", "....L.", "....BB", ".L..BB", "..LBBB",
    "...BBD", ".LLBBD", "...BBD", "..LBBD", ".L..BB", "......",
};
// The wanderer: a spider on eight long bent legs, with big eyes.
constexpr BugMap WandererMap = {
    "......", ".L....", "..L..B", ".L.LEB", "...LBB", ".LL.BB",
    "...LBB", ".L.L.B", "..L.BB", ".L..BB", "......", "......",
};
// The runner: a slim ant, head, waist and long abdomen, six legs in stride.
constexpr BugMap RunnerMap = {
    "......", "..L...", "...LBB", "....EB", ".L...B", "..LLLB",
    ".....B", ".LL.BB", "...BBB", "..LBBB", ".L..BB", "......",
};

void PaintBug(IndexedPicture& sheet, int column, PaletteRange range, const BugMap& map) {
    char drawn[Cell][Cell];
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell / 2; ++x) drawn[y][x] = drawn[y][Cell - 1 - x] = map[y][x];
    auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= Cell || y >= Cell ? '.' : drawn[y][x]; };
    auto filled = [&](int x, int y) { return at(x, y) != '.'; };
    const int outline = Entry(RangeOutline, 0), eye = Entry(RangeGreys, Range(RangeGreys).count - 1);
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            uint8_t& pixel = sheet.at(column * Cell + x, y);
            char kind = at(x, y);
            if (kind == '.') {
                // The outline: every empty pixel beside a drawn one.
                bool edge = filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1);
                pixel = uint8_t(edge ? outline : 0);
            } else if (kind == 'D') {
                pixel = uint8_t(outline);
            } else if (kind == 'E') {
                pixel = uint8_t(eye);
            } else if (kind == 'L') {
                pixel = uint8_t(Entry(range, 2));
            } else {
                // The body: its rim lit, brightest where the light from the upper left falls.
                bool litRim = !filled(x - 1, y) || !filled(x, y - 1),
                     rim = litRim || !filled(x + 1, y) || !filled(x, y + 1);
                pixel = uint8_t(Entry(range, litRim ? 3 : rim ? 2 : 1));
            }
        }
}

}   // namespace

void PaintBall(Canvas& canvas, Box box) {
    // A dark rim keeps the ball apart from any picture, light or dark, of its own hue or not.
    const std::vector<Colour>& ramp = RangeKeys(RangeBall);
    float r = float(box.width()) / 2, cx = float(box.left) + r, cy = float(box.top) + r;
    PaintShape(
        canvas, box, [&](float x, float y) { return InsideEllipse(cx, cy, r, r, x, y); },
        [&](float, float) { return Scale(ramp[0], BallRimShade); });
    int rim = BallRimWidth(box.width());
    PaintSphere(canvas, {box.left + rim, box.top + rim, box.right - rim, box.bottom - rim}, ramp);
}

int BallRimWidth(int width) { return std::max(1, width / 12); }

ArrowShapes ArrowShape(float x, float y, float size, int quarterTurns) {
    float s = size / 12.0f, cx = x + 6 * s, cy = y + 6 * s;
    ArrowShapes shapes;
    for (PointF p : std::vector<PointF>{{1.7f, 1.5f}, {10.9f, 6}, {1.7f, 10.5f}, {3.3f, 6}})
        shapes.body.push_back(Turn({x + p.x * s, y + p.y * s}, cx, cy, quarterTurns));
    shapes.outline = Grown(shapes.body, 1.5f * s);
    return shapes;
}

// Lit from the upper left, whichever way it points.
float ArrowLight(float x, float y, float size, float px, float py) {
    float t = 1 - ((px - x) + (py - y)) / (2 * size);
    return 0.25f + 0.8f * t;
}

void PaintArrow(Canvas& canvas, float x, float y, float size, int quarterTurns) {
    const ArrowShapes shapes = ArrowShape(x, y, size, quarterTurns);
    Box box{int(x), int(y), int(std::ceil(x + size)), int(std::ceil(y + size))};
    PaintShape(
        canvas, box, [&](float px, float py) { return InsidePolygon(shapes.outline, px, py); },
        [](float, float) { return ArrowOutlineColour; });
    const std::vector<Colour>& yellow = RangeKeys(RangeArrow);
    PaintShape(
        canvas, box, [&](float px, float py) { return InsidePolygon(shapes.body, px, py); },
        [&](float px, float py) { return AlongRamp(yellow, ArrowLight(x, y, size, px, py)); });
}

namespace {

// What each tile set is made of, in the order of the sets.
enum TileSurface {
    SurfaceRoughStone,
    SurfaceLayeredStone,
    SurfaceBrushedMetal,
    SurfaceHammeredMetal,
    SurfaceGlaze,
    SurfaceGlass
};
constexpr TileSurface TileSurfaces[6] = {SurfaceRoughStone,    SurfaceLayeredStone, SurfaceBrushedMetal,
                                         SurfaceHammeredMetal, SurfaceGlaze,        SurfaceGlass};

// How the surface lifts or lowers the light of the face at a pixel, about -0.3 .. 0.5.
float SurfaceRelief(TileSurface surface, int x, int y) {
    float grain = HashNoise(x, y, 360 + surface) - 0.5f;
    switch (surface) {
    case SurfaceRoughStone: return 0.3f * grain + (HashNoise(x / 3, y / 3, 310) > 0.8f ? -0.22f : 0.0f);
    case SurfaceLayeredStone: return 0.1f * std::sin(float(y) * 0.9f + 3 * HashNoise(0, y / 3, 320)) + 0.18f * grain;
    case SurfaceBrushedMetal: return 0.16f - 0.035f * float(y) + 0.22f * (HashNoise(x / 4, y, 330) - 0.5f);
    case SurfaceHammeredMetal: {
        float dimple = ValueNoise(float(x) / 2.5f, float(y) / 2.5f, 340);
        return 0.42f * (dimple - 0.5f) + 0.08f * grain;
    }
    case SurfaceGlaze: {
        float d = std::hypot(float(x) - 3.8f, float(y) - 3.6f);
        return 0.55f * std::exp(-d * d / 3) - 0.03f * float(x + y - 10);
    }
    case SurfaceGlass: {
        float band = std::fabs(float(x + y) - 7.5f);
        return (band < 1.2f ? 0.42f : band < 2.2f ? 0.18f : 0.0f) - 0.025f * float(x + y - 11);
    }
    }
    return 0;
}

// The claimed land of a set: an even grain, light and dark about its middle
// (0 mean, 1 standard deviation), made of waves that repeat with the tile, so
// tiles join without a seam. Waves at the tile's own period (at most one cycle
// a tile along each axis) are left out, so no stripe, check or column shows at
// 12 pixels; each material weighs the finer waves its own way, and no one wave
// stands out of the many.
struct Grain {
    float value[Cell][Cell];
};

// How strongly a material sounds the wave of u and v cycles a tile across and down.
float GrainWeight(TileSurface surface, int u, int v) {
    int finest = std::max(std::abs(u), std::abs(v));
    switch (surface) {
    case SurfaceRoughStone: return finest >= 4 ? 1.0f : 0.7f;       // grit among small stones
    case SurfaceLayeredStone: return finest >= 3 ? 1.0f : 0.5f;     // fine sand
    case SurfaceBrushedMetal: return 1.0f / float(std::abs(u));     // short strokes along the rows
    case SurfaceHammeredMetal: return finest <= 3 ? 1.0f : 0.45f;   // soft patina blotches
    case SurfaceGlaze: return finest <= 3 ? 1.0f : 0.55f;           // a glaze pooled unevenly
    case SurfaceGlass: return finest >= 3 ? 1.0f : 0.6f;            // glass with tiny bubbles
    }
    return 1;
}

Grain InteriorGrain(TileSurface surface) {
    constexpr float Turn = 2 * 3.14159265f / Cell;
    Grain grain{};
    for (int v = -Cell / 2; v <= Cell / 2; ++v)
        for (int u = 0; u <= Cell / 2; ++u) {
            // Half the plane: the wave of (-u, -v) is the wave of (u, v).
            // Waves that run straight along the rows or columns are left out too,
            // so every row and every column averages alike.
            if (u == 0 || v == 0 || (u == Cell / 2 && v < 0) || std::max(u, std::abs(v)) < 2) continue;
            float amplitude = GrainWeight(surface, u, v) * (0.4f + HashNoise(u, v, 500 + surface));
            float phase = 2 * 3.14159265f * HashNoise(u, v, 520 + surface);
            for (int y = 0; y < Cell; ++y)
                for (int x = 0; x < Cell; ++x)
                    grain.value[y][x] += amplitude * std::cos(Turn * float(u * x + v * y) + phase);
        }
    float sum = 0, squares = 0;
    for (const auto& row : grain.value)
        for (float value : row) sum += value, squares += value * value;
    float mean = sum / (Cell * Cell), deviation = std::sqrt(squares / (Cell * Cell) - mean * mean);
    for (auto& row : grain.value)
        for (float& value : row) value = (value - mean) / deviation;
    return grain;
}

// The light of a Filled tile pixel, 0 (shadow) to 1 (bright edge): a raised
// block lit from the upper left.
float FilledLight(TileSurface surface, int x, int y) {
    int last = Cell - 1, ring = std::min({x, y, last - x, last - y});
    bool litSide = x + y < last || (x + y == last && x < y);
    if (ring == 0) return litSide ? 1.0f : 0.0f;
    if (ring == 1) return litSide ? 0.78f : 0.2f;
    return std::clamp(0.5f + SurfaceRelief(surface, x, y), 0.3f, 0.95f);
}

}   // namespace

void PaintTile(IndexedPicture& picture, int x0, int y0, int set, bool filled) {
    PaletteRange range = PaletteRange(RangeTile0 + set);
    const Grain grain = InteriorGrain(TileSurfaces[set]);
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            int entry;
            if (filled) {
                float level = FilledLight(TileSurfaces[set], x, y) * float(FilledTileEntries - 1);
                entry = std::clamp(int(std::lround(level)), 0, FilledTileEntries - 1);
            } else {
                // Low contrast: most of the grain within two entries of the middle.
                float level = float(InteriorTileEntries - 1) / 2 + InteriorGrainContrast * grain.value[y][x];
                entry = FilledTileEntries + std::clamp(int(std::lround(level)), 0, InteriorTileEntries - 1);
            }
            picture.at(x0 + x, y0 + y) = uint8_t(Entry(range, entry));
        }
}

namespace {

// The ball on the board: a pale ring of light inside its dark rim, strongest
// where light from behind catches the lower right, so the ball stands out from
// the reds and magentas of its own hue as the dark rim does from light ground.
void PaintBallRimLight(Canvas& ball) {
    constexpr float Centre = Cell / 2.0f, Outer = Centre - 1, Inner = Outer - 1.6f;
    PaintShape(
        ball, {0, 0, Cell, Cell},
        [](float x, float y) {
            float d = std::hypot(x - Centre, y - Centre);
            return d <= Outer && d > Inner;
        },
        [&](float x, float y) {
            float toward = ((x - Centre) + (y - Centre)) / (std::sqrt(2.0f) * Outer);   // 1 at the lower right
            return Mix(ball.at(int(x), int(y)), {255, 226, 234}, 0.7f + 0.3f * std::max(0.0f, toward));
        });
}

}   // namespace

void PaintSpriteRow(IndexedPicture& sheet) {
    Canvas ball(Cell, Cell);
    PaintBall(ball, {0, 0, Cell, Cell});
    PaintBallRimLight(ball);
    MapSprite(sheet, ball, 0, Entries(RangeBall));
    for (int turn = 0; turn < 4; ++turn) {
        Canvas arrow(Cell, Cell);
        PaintArrow(arrow, 0, 0, Cell, turn);
        MapSprite(sheet, arrow, 3 + turn, Entries(RangeArrow));
    }
    PaintTrail(sheet, 7);
    PaintBug(sheet, 9, RangeCrawler, CrawlerMap);
    PaintBug(sheet, 10, RangeWanderer, WandererMap);
    PaintBug(sheet, 11, RangeRunner, RunnerMap);
    for (int set = 0; set < 6; ++set) {
        int v = 324 - 24 * set;
        PaintTile(sheet, v, 0, set, false);
        PaintTile(sheet, v + Cell, 0, set, true);
    }
    PaintTile(sheet, 2 * Cell, 0, 0, true);
    PaintTile(sheet, 8 * Cell, 0, 0, false);
}
