#pragma once
#include <cstdint>
#include <vector>

#include "tools/image.h"

// The picture as a standard Windows bitmap: "BM", a 40-byte info header, 8 bits
// per pixel, 256 colours, uncompressed bottom-up rows right after the colour
// table, each padded to a multiple of 4 bytes. The game's own pictures have
// widths that are multiples of 4, so their rows are exactly the width long, as
// the game reads them; the built-in pictures are read by standard readers.
std::vector<uint8_t> BitmapBytes(const IndexedPicture& picture);

// The same picture as a standard binary PPM, for looking at it.
std::vector<uint8_t> PreviewBytes(const IndexedPicture& picture);
