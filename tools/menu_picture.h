#pragma once
#include "tools/image.h"

constexpr int MenuWidth = 420, MenuHeight = 310;

// The menu picture in its own palette (index 0 black): the title logo, seven
// balls and the menu panel.
IndexedPicture MenuPicture();

// Maps a full-colour canvas into a picture with a palette of its own: index 0
// black for the background, the other 255 entries chosen from the canvas.
IndexedPicture WithOwnPalette(const Canvas& canvas, float dither);
