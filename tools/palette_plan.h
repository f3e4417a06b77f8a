#pragma once
#include <vector>

#include "tools/colour_mapping.h"
#include "tools/image.h"

// The game palette (the sprite sheet's colour table, shown with every level
// picture) is planned as named ranges; everything is drawn through them.
enum PaletteRange {
    RangeBlack,     // 0: background and the transparent index
    RangeGreys,     // dark grey to white
    RangeOutline,   // dark outlines of lettering and sprites
    RangeArrow,     // the yellow arrow, deep to light
    RangeBall,      // the ball's shading, dark to highlight
    RangeCrawler,   // the three bugs
    RangeWanderer,
    RangeRunner,
    RangeTrail,   // the trail beads
    RangeGold,    // the lettering of the boards and the status line, light top to deep bottom
    RangeCool,    // the small digits of the status line and its training mark, white to blue
    RangeTile0,   // six tile sets: the Filled ramp, shadow to bright edge, then the Interior ramp
    RangeTile1,
    RangeTile2,
    RangeTile3,
    RangeTile4,
    RangeTile5,
    RangeLevels,   // the level pictures' shared ramps, chosen from all six pictures at once
    RangeCount
};

struct RangeInfo {
    const char* name;
    int first;
    int count;
};

constexpr int FilledTileEntries = 5, InteriorTileEntries = 6;
constexpr int TileEntries = FilledTileEntries + InteriorTileEntries;
constexpr int LevelEntries = 132;

const RangeInfo& Range(PaletteRange range);
std::vector<int> Entries(PaletteRange range);   // every index of the range
int Entry(PaletteRange range, int i);           // the i-th index of the range
// The key colours a range is spread from, darkest or top first as planned.
const std::vector<Colour>& RangeKeys(PaletteRange range);

// The game palette, with the entries of the level pictures filled in.
ColourTable GamePalette(const std::vector<Rgb8>& levelColours);
