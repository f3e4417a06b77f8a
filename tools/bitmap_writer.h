#pragma once
#include <cstdint>
#include <vector>

#include "tools/image.h"

// The picture as a Windows bitmap the game reads: "BM", a 40-byte info header,
// 8 bits per pixel, 256 colours, bottom-up rows of exactly the width in bytes
// (unpadded, so every width reads the same way) right after the colour table.
std::vector<uint8_t> BitmapBytes(const IndexedPicture& picture);

// The same picture as a standard binary PPM, for looking at it.
std::vector<uint8_t> PreviewBytes(const IndexedPicture& picture);
