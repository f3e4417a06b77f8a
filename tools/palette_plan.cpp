#include "tools/palette_plan.h"

#include <cassert>
#include <cmath>

namespace {

// Ranges in palette order; the first index of each follows from the counts.
struct RangePlan {
    const char* name;
    int count;
    std::vector<Colour> keys;   // spread evenly along the range
};

const std::vector<RangePlan>& Plan() {
    static const std::vector<RangePlan> plan = {
        {"black", 1, {{0, 0, 0}}},
        {"greys", 8, {{28, 28, 34}, {255, 255, 255}}},
        {"outline", 4, {{14, 8, 30}, {40, 18, 8}, {8, 26, 56}, {46, 46, 58}}},
        {"arrow", 6, {{110, 52, 0}, {214, 132, 0}, {255, 206, 20}, {255, 246, 150}}},
        {"ball", 8, {{40, 0, 24}, {150, 10, 60}, {236, 50, 96}, {255, 150, 176}, {255, 250, 250}}},
        {"crawler", 4, {{10, 50, 10}, {40, 150, 30}, {130, 230, 60}, {230, 255, 180}}},
        {"wanderer", 4, {{50, 10, 70}, {130, 40, 180}, {200, 110, 255}, {250, 220, 255}}},
        {"runner", 4, {{70, 30, 0}, {200, 90, 10}, {255, 160, 40}, {255, 235, 190}}},
        {"trail", 3, {{0, 150, 255}, {110, 225, 255}, {235, 255, 255}}},
        {"gold", 8, {{255, 255, 214}, {255, 226, 80}, {240, 160, 10}, {170, 70, 0}}},
        {"cool", 8, {{240, 255, 255}, {120, 230, 255}, {40, 150, 245}, {30, 80, 200}}},
        // Filled: highlight, face, shadow; Interior: the same, darker and greyer.
        {"tile0", TileEntries, {}},
        {"tile1", TileEntries, {}},
        {"tile2", TileEntries, {}},
        {"tile3", TileEntries, {}},
        {"tile4", TileEntries, {}},
        {"tile5", TileEntries, {}},
        {"levels", LevelEntries, {}},
    };
    return plan;
}

// The six tile sets: the face colour of each Filled tile, chosen to suit the
// level picture each set is paired with in the campaign.
const Colour TileFaces[6] = {
    {196, 96, 52},     // terracotta, under the dusk
    {206, 172, 116},   // sandstone, by the sea
    {112, 124, 176},   // blued steel, in the nebula
    {56, 150, 128},    // verdigris copper, round the stained glass
    {200, 64, 128},    // rose glaze, over the plasma
    {28, 160, 92},     // emerald glass, round the fractal
};

std::vector<RangeInfo> Infos() {
    std::vector<RangeInfo> infos;
    int first = 0;
    for (const RangePlan& p : Plan()) {
        infos.push_back({p.name, first, p.count});
        first += p.count;
    }
    assert(first == 256);
    return infos;
}

Colour AlongKeys(const std::vector<Colour>& keys, float t) {
    if (keys.size() == 1) return keys[0];
    float pos = t * float(keys.size() - 1);
    int i = std::min(int(pos), int(keys.size()) - 2);
    return Mix(keys[i], keys[i + 1], pos - float(i));
}

Colour Greyed(Colour c, float darkness, float greying) {
    float grey = Luminance(c);
    return Scale(Mix(c, {grey, grey, grey}, greying), darkness);
}

// How light (the middle of its ramp, against the face) and how grey each set's
// claimed land is beside its frame: the duller faces (terracotta, steel, rose,
// emerald) are lifted, and steel keeps more of its colour, so large claimed
// areas never look dull while the frame still stands out.
const float InteriorMiddle[6] = {0.76f, 0.705f, 0.76f, 0.72f, 0.82f, 0.79f};
const float InteriorGreying[6] = {0.36f, 0.36f, 0.3f, 0.36f, 0.4f, 0.38f};

}   // namespace

const RangeInfo& Range(PaletteRange range) {
    static const std::vector<RangeInfo> infos = Infos();
    return infos[range];
}

std::vector<int> Entries(PaletteRange range) { return EntryRange(Range(range).first, Range(range).count); }

int Entry(PaletteRange range, int i) {
    assert(i >= 0 && i < Range(range).count);
    return Range(range).first + i;
}

const std::vector<Colour>& RangeKeys(PaletteRange range) { return Plan()[range].keys; }

ColourTable GamePalette(const std::vector<Rgb8>& levelColours) {
    ColourTable table{};
    const std::vector<RangePlan>& plan = Plan();
    for (int r = 0; r < RangeTile0; ++r) {
        const RangeInfo& info = Range(PaletteRange(r));
        for (int i = 0; i < info.count; ++i)
            table[info.first + i] =
                ToRgb8(AlongKeys(plan[r].keys, info.count > 1 ? float(i) / float(info.count - 1) : 0));
    }
    for (int set = 0; set < 6; ++set) {
        Colour face = TileFaces[set], white{255, 255, 255};
        // Filled: shadow, deep face, face, lit face, bright edge; its shadow stays
        // light enough for the bugs' dark outline to show on it.
        const Colour filled[FilledTileEntries] = {Scale(face, 0.58f), Scale(face, 0.76f), face, Mix(face, white, 0.38f),
                                                  Mix(face, white, 0.72f)};
        for (int i = 0; i < FilledTileEntries; ++i) table[Entry(PaletteRange(RangeTile0 + set), i)] = ToRgb8(filled[i]);
        // Interior: the material of claimed land, mid-toned and a little greyer
        // than the frame, its shadows cooler and its lights warmer, as lit stone is.
        for (int i = 0; i < InteriorTileEntries; ++i) {
            float t = float(i) / float(InteriorTileEntries - 1);
            Colour shade = Greyed(face, InteriorMiddle[set] + 0.22f * (t - 0.5f), InteriorGreying[set]);
            shade = Mix(shade, t < 0.5f ? Colour{70, 80, 120} : Colour{255, 230, 170}, 0.1f * std::abs(2 * t - 1));
            table[Entry(PaletteRange(RangeTile0 + set), FilledTileEntries + i)] = ToRgb8(shade);
        }
    }
    for (int i = 0; i < LevelEntries && i < int(levelColours.size()); ++i)
        table[Entry(RangeLevels, i)] = levelColours[i];
    return table;
}
