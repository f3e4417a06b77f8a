#pragma once
#include <vector>

#include "tools/image.h"

constexpr int LevelWidth = 576, LevelHeight = 396, LevelPictureCount = 6;

// The six level pictures in full colour: dusk hills, sea, nebula, stained
// glass, plasma and a Julia set.
std::vector<Canvas> LevelCanvases();

// Each picture's own colours, chosen for its range of the game palette.
std::vector<Rgb8> LevelColours(const Canvas& canvas, int count);

// The picture mapped into the game palette (which must hold its colours in range `picture`).
IndexedPicture LevelPicture(const Canvas& canvas, int picture, const ColourTable& gamePalette);
