#pragma once
#include <cstdint>
#include <vector>

// A picture as a PNG file: 8-bit RGBA rows, top first, in stored (uncompressed)
// deflate blocks, so the same picture always gives the same bytes. The game's
// screenshots and the generator's desktop icons are written this way.
std::vector<uint8_t> PngFromRgba(int width, int height, const std::vector<uint8_t>& rgba);
