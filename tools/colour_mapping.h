#pragma once
#include <vector>

#include "tools/image.h"

// Picks `count` colours that represent the samples well (median cut; deterministic).
std::vector<Rgb8> MedianCut(const std::vector<Colour>& samples, int count);
// The colours moved, `rounds` times, to the mean of the samples nearest each
// (Lloyd's refinement): the entries spread evenly along smooth gradients.
std::vector<Rgb8> Refined(const std::vector<Colour>& samples, std::vector<Rgb8> colours, int rounds);

// How a canvas pixel of partial coverage is mapped: keyed pieces drop faint
// pixels to the transparent index and darken the rest as if over black.
struct Mapping {
    std::vector<int> choices;   // the palette entries this piece may use
    float dither = 0;           // strength of the ordered dither, in colour units
    // Dither between the two entries the colour lies between (along any hue),
    // instead of by lightness alone, in a fine irregular grain rather than the
    // ordered dither's grid: smooth gradients from few entries.
    bool betweenNearest = false;
    float keyBelow = 0.35f;             // coverage under which a pixel becomes index 0
    Box area{0, 0, 1 << 16, 1 << 16};   // the part of the canvas to map
};

// Writes the canvas into the picture at (x, y), each pixel as the nearest
// allowed entry of the picture's colour table.
void MapIntoPalette(const Canvas& canvas, IndexedPicture& picture, int x, int y, const Mapping& mapping);

// Entries first .. first + count - 1, for building Mapping choices.
std::vector<int> EntryRange(int first, int count);
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b);
