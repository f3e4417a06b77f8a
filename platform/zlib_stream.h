#pragma once
#include <cstdint>
#include <vector>

// `raw` as a compressed zlib stream (zlib's own deflate at its default level),
// for a PNG's image data; the stored stream of pages/png_file.h when zlib
// cannot have the memory it needs. The only place the game calls zlib.
std::vector<uint8_t> DeflatedZlib(const std::vector<uint8_t>& raw);
