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
    mapping.choices = Join(Join(std::move(choices), Entries(RangeOutline)), Entries(RangeGreys));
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

void PaintBug(IndexedPicture& sheet, int column, PaletteRange range, int kind) {
    Canvas c(Cell, Cell);
    std::vector<Colour> ramp = RampOf(sheet, range);
    Colour leg{20, 14, 24};
    auto lineShape = [](float x0, float y0, float x1, float y1, float w) {
        return [=](float x, float y) {
            float dx = x1 - x0, dy = y1 - y0, t = ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy);
            t = std::fmax(0, std::fmin(1, t));
            float px = x0 + t * dx - x, py = y0 + t * dy - y;
            return px * px + py * py <= w * w;
        };
    };
    auto flat = [](Colour k) { return [k](float, float) { return k; }; };
    auto shaded = [&](float cx, float cy, float r) {
        return [&, cx, cy, r](float x, float y) {
            float d = std::sqrt((x - cx + r * 0.4f) * (x - cx + r * 0.4f) + (y - cy + r * 0.4f) * (y - cy + r * 0.4f)) / (r * 1.6f);
            return AlongRamp({ramp[3], ramp[2], ramp[1], ramp[0]}, d);
        };
    };
    const Box all{0, 0, Cell, Cell};
    if (kind == 0) {   // a beetle: legs, an oval shell with a seam, a dark head
        for (float y : {3.5f, 6.0f, 8.5f}) {
            PaintShape(c, all, lineShape(1, y - 1, 11, y + 1, 0.55f), flat(leg));
        }
        PaintShape(c, all, [](float x, float y) { return InsideEllipse(6, 2.6f, 2.2f, 1.8f, x, y); }, flat(leg));
        PaintShape(c, all, [](float x, float y) { return InsideEllipse(6, 7, 3.9f, 4.6f, x, y); }, shaded(6, 7, 4.5f));
        PaintShape(c, all, lineShape(6, 3.2f, 6, 11, 0.35f), flat(Scale(ramp[0], 0.8f)));
    } else if (kind == 1) {   // a spider: eight bent legs round a round body
        for (int side : {-1, 1})
            for (float a : {-0.9f, -0.3f, 0.3f, 0.9f}) {
                float kx = 6 + side * 3.6f, ky = 6 + a * 3.2f - 1.2f;
                PaintShape(c, all, lineShape(6, 6, kx, ky, 0.5f), flat(leg));
                PaintShape(c, all, lineShape(kx, ky, 6 + side * 5.6f, ky + 3.2f, 0.5f), flat(leg));
            }
        PaintShape(c, all, [](float x, float y) { return InsideEllipse(6, 6.6f, 3.2f, 3.4f, x, y); }, shaded(6, 6.6f, 3.3f));
        PaintShape(c, all, [](float x, float y) { return InsideEllipse(6, 3.2f, 1.8f, 1.5f, x, y); }, shaded(6, 3.2f, 1.8f));
    } else {   // a fly: pale wings spread behind a striped body
        Colour wing{200, 215, 235};
        PaintShape(c, all, [](float x, float y) { return InsideEllipse(3.2f, 4.6f, 2.8f, 3.6f, x, y); }, flat(wing));
        PaintShape(c, all, [](float x, float y) { return InsideEllipse(8.8f, 4.6f, 2.8f, 3.6f, x, y); }, flat(wing));
        PaintShape(c, all, [](float x, float y) { return InsideEllipse(6, 7, 2.4f, 4.4f, x, y); }, shaded(6, 7, 3));
        PaintShape(c, all, [](float x, float y) { return InsideEllipse(6, 2.2f, 2, 1.7f, x, y); }, flat(Colour{150, 20, 20}));
    }
    MapSprite(sheet, c, column, Entries(range));
}

}  // namespace

void PaintBall(Canvas& canvas, Box box) {
    PaintSphere(canvas, box, RangeKeys(RangeBall));
}

void PaintArrow(Canvas& canvas, float x, float y, float size, int quarterTurns) {
    float s = size / 12.0f, cx = x + 6 * s, cy = y + 6 * s;
    std::vector<PointF> shape;
    for (PointF p : std::vector<PointF>{{1.2f, 1.2f}, {11.2f, 6}, {1.2f, 10.8f}, {3.8f, 6}})
        shape.push_back(Turn({x + p.x * s, y + p.y * s}, cx, cy, quarterTurns));
    std::vector<PointF> outline = Grown(shape, 1.1f * s);
    Box box{int(x), int(y), int(std::ceil(x + size)), int(std::ceil(y + size))};
    PaintShape(canvas, box, [&](float px, float py) { return InsidePolygon(outline, px, py); },
               [](float, float) { return Colour{60, 24, 0}; });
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
    PaintBug(sheet, 9, RangeCrawler, 0);
    PaintBug(sheet, 10, RangeWanderer, 1);
    PaintBug(sheet, 11, RangeRunner, 2);
    for (int set = 0; set < 6; ++set) {
        int v = 324 - 24 * set;
        PaintTile(sheet, v, 0, set, false);
        PaintTile(sheet, v + Cell, 0, set, true);
    }
    PaintTile(sheet, 2 * Cell, 0, 0, true);
    PaintTile(sheet, 8 * Cell, 0, 0, false);
}
