#pragma once
#include "tools/image.h"
#include "tools/lettering.h"

constexpr int MenuWidth = 420, MenuHeight = 310;

// The menu picture in its own palette (index 0 black): the title logo, seven
// balls and the menu panel.
IndexedPicture MenuPicture();

// Maps a full-colour canvas into a picture with a palette of its own: index 0
// black for the background, the other 255 entries chosen from the canvas.
IndexedPicture WithOwnPalette(const Canvas& canvas, float dither);

// The game's logo lettering, the same on the title and in the dialogs' pictures:
// white-hot gold into magenta, a dark outline and a gloss along the top.
LetterStyle LogoStyle(float outlineWidth);
// The logo's gradient, top to bottom, for other drawings of the brand.
const std::vector<Colour>& LogoGradient();
