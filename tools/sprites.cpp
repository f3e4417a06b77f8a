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
    PaintShape(c, {0, 0, Cell, Cell}, [](float x, float y) { return InsideEllipse(6, 6, 4.6f, 4.6f, x, y); },
               [](float, float) { return Colour{4, 20, 60}; });
    PaintShape(c, {0, 0, Cell, Cell}, [](float x, float y) { return InsideEllipse(6, 6, 3.4f, 3.4f, x, y); },
               [&](float x, float y) {
                   float d = std::sqrt((x - 5) * (x - 5) + (y - 5) * (y - 5)) / 4.2f;
                   return AlongRamp({trail[2], trail[1], trail[0]}, d);
               });
    MapSprite(sheet, c, column, Entries(RangeTrail));
}

// A bug's drawing: thin limbs and shaded body parts, each part ringed in dark
// so the bug keeps its shape on light tiles and its colour on dark ones.
class BugDrawing {
public:
    BugDrawing(Canvas& target, const std::vector<Colour>& shades) : canvas(target), ramp(shades) {}

    void limb(PointF from, PointF to, int shade) {
        PaintShape(canvas, All, [=](float x, float y) { return NearSegment(from, to, 0.55f, x, y); },
                   [this, shade](float, float) { return ramp[shade]; });
    }
    void part(float cx, float cy, float rx, float ry) {
        PaintShape(canvas, All, [=](float x, float y) { return InsideEllipse(cx, cy, rx + 0.75f, ry + 0.75f, x, y); },
                   [](float, float) { return Outline; });
        PaintShape(canvas, All, [=](float x, float y) { return InsideEllipse(cx, cy, rx, ry, x, y); },
                   [=, this](float x, float y) {
                       // Lit from the upper left, brightest a little off the part's centre.
                       float d = std::hypot((x - cx + rx * 0.45f) / rx, (y - cy + ry * 0.45f) / ry) / 1.6f;
                       return AlongRamp({ramp[3], ramp[2], ramp[2], ramp[1], ramp[0]}, d);
                   });
    }
    void dot(float cx, float cy, float r, Colour colour) {
        PaintShape(canvas, All, [=](float x, float y) { return InsideEllipse(cx, cy, r, r, x, y); },
                   [colour](float, float) { return colour; });
    }

    static constexpr Colour Outline{16, 8, 20}, Eye{250, 250, 250};

private:
    static bool NearSegment(PointF a, PointF b, float width, float x, float y) {
        float dx = b.x - a.x, dy = b.y - a.y, t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(a.x + t * dx - x, a.y + t * dy - y) <= width;
    }
    static constexpr Box All{0, 0, Cell, Cell};
    Canvas& canvas;
    const std::vector<Colour>& ramp;
};

// The crawler that follows the edge: a round beetle, six short legs, a spotted shell.
void PaintCrawler(BugDrawing& bug) {
    for (int side : {-1, 1}) {
        for (float y : {4.8f, 7.0f, 9.2f}) bug.limb({6, y}, {6 + side * 5.2f, y + (y - 7) * 0.5f}, 2);
        bug.limb({6 + side * 0.8f, 2.4f}, {6 + side * 2.6f, 0.4f}, 2);
    }
    bug.part(6, 7.2f, 3.6f, 3.6f);
    bug.part(6, 2.9f, 1.9f, 1.2f);
    bug.dot(6, 7.2f, 0.35f, BugDrawing::Outline);
    bug.dot(4.4f, 8.2f, 0.7f, BugDrawing::Outline);
    bug.dot(7.6f, 8.2f, 0.7f, BugDrawing::Outline);
    bug.dot(5, 2.7f, 0.55f, BugDrawing::Eye);
    bug.dot(7, 2.7f, 0.55f, BugDrawing::Eye);
}

// The wanderer: a spider on eight long bent legs, with big eyes.
void PaintWanderer(BugDrawing& bug) {
    for (int side : {-1, 1})
        for (float k : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            PointF knee{6 + side * 3.9f, 4.2f + k * 1.9f}, foot{6 + side * 5.6f, 6.4f + k * 2.7f};
            bug.limb({6, 5.6f}, knee, 1);
            bug.limb(knee, foot, 1);
        }
    bug.part(6, 7.8f, 2.5f, 2.7f);
    bug.part(6, 4.0f, 1.8f, 1.6f);
    bug.dot(5.1f, 3.6f, 0.6f, BugDrawing::Eye);
    bug.dot(6.9f, 3.6f, 0.6f, BugDrawing::Eye);
}

// The runner: a slim ant in full stride, head, waist and long abdomen.
void PaintRunner(BugDrawing& bug) {
    for (int side : {-1, 1}) {
        bug.limb({6, 5.4f}, {6 + side * 4.6f, 2.6f + (side > 0 ? 0.8f : 0)}, 2);
        bug.limb({6, 5.6f}, {6 + side * 5.2f, 6.0f - (side > 0 ? 0.8f : 0)}, 2);
        bug.limb({6, 5.8f}, {6 + side * 4.2f, 10.6f}, 2);
        bug.limb({6 + side * 0.6f, 1.4f}, {6 + side * 2.8f, 0.2f}, 2);
    }
    bug.part(6, 8.9f, 2.1f, 2.4f);
    bug.part(6, 5.5f, 1.1f, 1.3f);
    bug.part(6, 2.4f, 1.6f, 1.3f);
    bug.dot(5.2f, 2.1f, 0.5f, BugDrawing::Eye);
    bug.dot(6.8f, 2.1f, 0.5f, BugDrawing::Eye);
}

void PaintBug(IndexedPicture& sheet, int column, PaletteRange range, void (*paint)(BugDrawing&)) {
    Canvas c(Cell, Cell);
    std::vector<Colour> ramp = RampOf(sheet, range);
    BugDrawing bug(c, ramp);
    paint(bug);
    MapSprite(sheet, c, column, Entries(range));
}

}  // namespace

void PaintBall(Canvas& canvas, Box box) {
    // A dark rim keeps the ball apart from any picture, light or dark, of its own hue or not.
    const std::vector<Colour>& ramp = RangeKeys(RangeBall);
    float r = float(box.width()) / 2, cx = float(box.left) + r, cy = float(box.top) + r;
    PaintShape(canvas, box, [&](float x, float y) { return InsideEllipse(cx, cy, r, r, x, y); },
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
    PaintShape(canvas, box, [&](float px, float py) { return InsidePolygon(outline, px, py); },
               [](float, float) { return Colour{36, 12, 0}; });
    const std::vector<Colour>& yellow = RangeKeys(RangeArrow);
    PaintShape(canvas, box, [&](float px, float py) { return InsidePolygon(shape, px, py); },
               [&](float px, float py) {
                   // Lit from the upper left, whichever way it points.
                   float t = 1 - ((px - x) + (py - y)) / (2 * size);
                   return AlongRamp(yellow, 0.25f + 0.8f * t);
               });
}

namespace {

// What each tile set is made of, in the order of the sets.
enum TileSurface { SurfaceRoughStone, SurfaceLayeredStone, SurfaceBrushedMetal, SurfaceHammeredMetal, SurfaceGlaze, SurfaceGlass };
constexpr TileSurface TileSurfaces[6] = {SurfaceRoughStone,    SurfaceLayeredStone, SurfaceBrushedMetal,
                                         SurfaceHammeredMetal, SurfaceGlaze,        SurfaceGlass};

// How the surface lifts or lowers the light of the face at a pixel, about -0.3 .. 0.5.
float SurfaceRelief(TileSurface surface, int x, int y) {
    float grain = HashNoise(x, y, 360 + surface) - 0.5f;
    switch (surface) {
    case SurfaceRoughStone:
        return 0.3f * grain + (HashNoise(x / 3, y / 3, 310) > 0.8f ? -0.22f : 0.0f);
    case SurfaceLayeredStone:
        return 0.1f * std::sin(float(y) * 0.9f + 3 * HashNoise(0, y / 3, 320)) + 0.18f * grain;
    case SurfaceBrushedMetal:
        return 0.16f - 0.035f * float(y) + 0.22f * (HashNoise(x / 4, y, 330) - 0.5f);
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

// The light of a tile pixel, 0 (shadow) to 1 (bright edge): a raised block lit
// from the upper left; the Interior block keeps only a faint groove so claimed
// land reads as one mass.
float TileLight(TileSurface surface, bool filled, int x, int y) {
    int last = Cell - 1, ring = std::min({x, y, last - x, last - y});
    bool litSide = x + y < last || (x + y == last && x < y);
    if (filled) {
        if (ring == 0) return litSide ? 1.0f : 0.0f;
        if (ring == 1) return litSide ? 0.78f : 0.2f;
        return std::clamp(0.5f + SurfaceRelief(surface, x, y), 0.3f, 0.95f);
    }
    if (ring == 0 && !litSide) return 0.12f;
    return std::clamp(0.55f + 0.6f * SurfaceRelief(surface, x, y), 0.3f, 1.0f);
}

}  // namespace

void PaintTile(IndexedPicture& picture, int x0, int y0, int set, bool filled) {
    PaletteRange range = PaletteRange(RangeTile0 + set);
    int first = filled ? 0 : FilledTileEntries, count = filled ? FilledTileEntries : InteriorTileEntries;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            float level = TileLight(TileSurfaces[set], filled, x, y) * float(count - 1);
            int step = std::clamp(int(std::lround(level)), 0, count - 1);
            picture.at(x0 + x, y0 + y) = uint8_t(Entry(range, first + step));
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
    PaintBug(sheet, 9, RangeCrawler, PaintCrawler);
    PaintBug(sheet, 10, RangeWanderer, PaintWanderer);
    PaintBug(sheet, 11, RangeRunner, PaintRunner);
    for (int set = 0; set < 6; ++set) {
        int v = 324 - 24 * set;
        PaintTile(sheet, v, 0, set, false);
        PaintTile(sheet, v + Cell, 0, set, true);
    }
    PaintTile(sheet, 2 * Cell, 0, 0, true);
    PaintTile(sheet, 8 * Cell, 0, 0, false);
}
