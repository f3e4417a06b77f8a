#pragma once
#include <cstdint>
#include <vector>

#include "tools/image.h"

// The picture as a PNG for the desktop: 8-bit RGBA, index 0 transparent (the
// colour key the game draws with), the image data in stored (uncompressed)
// deflate blocks, so the same picture always gives the same bytes.
std::vector<uint8_t> PngBytes(const IndexedPicture& picture);
