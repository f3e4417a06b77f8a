#pragma once
#include "tools/image.h"

// The lettering of the sprite sheet: the board texts, the big and small digits
// and the status labels, each in the pieces the game cuts them from.
void PaintSheetLettering(IndexedPicture& sheet);
