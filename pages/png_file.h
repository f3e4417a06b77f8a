#pragma once
#include <cstdint>
#include <vector>

// A picture as a PNG file: 8-bit RGBA rows, top first, unfiltered. The
// game's screenshots and the generator's desktop icons are written this way.

// Makes the zlib stream of an image's rows.
using ZlibEncoder = std::vector<uint8_t> (*)(const std::vector<uint8_t>& raw);
// A zlib stream of stored (uncompressed) deflate blocks, so the same picture
// always gives the same bytes on every build.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw);

std::vector<uint8_t> PngFromRgba(int width, int height, const std::vector<uint8_t>& rgba,
                                 ZlibEncoder encode = StoredZlib);
