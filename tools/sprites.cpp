#include "tools/sprites.h"

#include <algorithm>
#include <cmath>

#include "tools/colour_mapping.h"
#include "tools/drawing.h"
#include "tools/palette_plan.h"

namespace {

constexpr int Cell = 12;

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
        [&](float, float) { return Scale(ramp[0], 0.6f); });
    int rim = std::max(1, box.width() / 12);
    PaintSphere(canvas, {box.left + rim, box.top + rim, box.right - rim, box.bottom - rim}, ramp);
}

void PaintArrow(Canvas& canvas, float x, float y, float size, int quarterTurns) {
    float s = size / 12.0f, cx = x + 6 * s, cy = y + 6 * s;
    std::vector<PointF> shape;
    for (PointF p : std::vector<PointF>{{1.9f, 1.7f}, {10.8f, 6}, {1.9f, 10.3f}, {4.3f, 6}})
        shape.push_back(Turn({x + p.x * s, y + p.y * s}, cx, cy, quarterTurns));
    std::vector<PointF> outline = Grown(shape, 1.5f * s);
    Box box{int(x), int(y), int(std::ceil(x + size)), int(std::ceil(y + size))};
    PaintShape(
        canvas, box, [&](float px, float py) { return InsidePolygon(outline, px, py); },
        [](float, float) {
            return Colour{36, 12, 0};
        });
    const std::vector<Colour>& yellow = RangeKeys(RangeArrow);
    PaintShape(
        canvas, box, [&](float px, float py) { return InsidePolygon(shape, px, py); },
        [&](float px, float py) {
            // Lit from the upper left, whichever way it points.
            float t = 1 - ((px - x) + (py - y)) / (2 * size);
            return AlongRamp(yellow, 0.25f + 0.8f * t);
        });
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

// Value noise whose lattice repeats every `period` lattice steps, so that a
// tile drawn from it meets its copies without a seam.
float RepeatingNoise(float x, float y, int period, int seed) {
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - float(ix), fy = y - float(iy);
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto corner = [&](int cx, int cy) {
        return HashNoise(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
    };
    float top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * sx;
    float bottom = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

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

// The claimed land of a set: the set's material as one continuous surface,
// 0 (dark) to 1 (light). Everything repeats every 12 pixels, so the tiles
// join into one mass with no grid.
float InteriorMaterial(TileSurface surface, int x, int y) {
    constexpr float Turn = 2 * 3.14159265f / Cell;
    float fx = float(x), fy = float(y);
    switch (surface) {
    case SurfaceRoughStone: {   // packed pebbles
        float pebbles = RepeatingNoise(fx / 3, fy / 3, 4, 410), grit = RepeatingNoise(fx / 1.5f, fy / 1.5f, 8, 411);
        return 0.15f + 0.6f * pebbles + 0.25f * grit;
    }
    case SurfaceLayeredStone:   // strata that wander a little
        return 0.5f + 0.28f * std::sin(Turn * (2 * fy + 1.5f * std::sin(Turn * fx))) +
               0.22f * (RepeatingNoise(fx / 2, fy / 2, 6, 420) - 0.5f);
    case SurfaceBrushedMetal:   // long brush strokes along the rows
        return 0.5f + 0.3f * (RepeatingNoise(fx / 6, fy, 2 * 6, 430) - 0.5f) * 2 +
               0.15f * std::sin(Turn * (fx + 2 * fy));
    case SurfaceHammeredMetal:   // dimples of a hammered sheet
        return 0.1f + 0.8f * RepeatingNoise(fx / 2, fy / 2, 6, 440);
    case SurfaceGlaze:   // a glaze pooled unevenly, with a soft ripple through it
        return 0.2f + 0.65f * RepeatingNoise(fx / 4, fy / 4, 3, 460) + 0.12f * std::sin(Turn * (fx + fy));
    case SurfaceGlass:   // glass with a diagonal ripple and a light band
        return 0.5f + 0.35f * std::sin(Turn * (fx - fy)) * std::sin(Turn * (fx + fy)) +
               0.15f * (RepeatingNoise(fx / 3, fy / 3, 4, 450) - 0.5f);
    }
    return 0.5f;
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

// The 4 x 4 Bayer thresholds, for dithering the Interior material between its
// few shades; 4 divides the tile, so the pattern repeats with it.
constexpr int Bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}   // namespace

void PaintTile(IndexedPicture& picture, int x0, int y0, int set, bool filled) {
    PaletteRange range = PaletteRange(RangeTile0 + set);
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            int entry;
            if (filled) {
                float level = FilledLight(TileSurfaces[set], x, y) * float(FilledTileEntries - 1);
                entry = std::clamp(int(std::lround(level)), 0, FilledTileEntries - 1);
            } else {
                float level =
                    std::clamp(InteriorMaterial(TileSurfaces[set], x, y), 0.0f, 1.0f) * float(InteriorTileEntries - 1);
                float threshold = (float(Bayer4[y & 3][x & 3]) + 0.5f) / 16;
                entry = FilledTileEntries + std::clamp(int(level + threshold), 0, InteriorTileEntries - 1);
            }
            picture.at(x0 + x, y0 + y) = uint8_t(Entry(range, entry));
        }
}

void PaintSpriteRow(IndexedPicture& sheet) {
    Canvas ball(Cell, Cell);
    PaintBall(ball, {0, 0, Cell, Cell});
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
