#pragma once
#include <vector>

#include "tools/image.h"

constexpr int LevelWidth = 576, LevelHeight = 396, LevelPictureCount = 6;

// The six level pictures in full colour: dusk hills, sea, nebula, stained
// glass, plasma and a Julia set.
std::vector<Canvas> LevelCanvases();

// The ramps the six pictures share, chosen from all of them at once for the
// game palette's level range.
std::vector<Rgb8> LevelColours(const std::vector<Canvas>& canvases);

// At most this many of the shared entries make up one picture: those it uses most.
constexpr int PictureEntries = 60;

// The picture mapped into the game palette, whose level range holds the shared ramps.
IndexedPicture LevelPicture(const Canvas& canvas, const ColourTable& gamePalette);
