#pragma once
#include <cstdint>
#include <vector>

// A 32-bit picture scaled as the page is when it fills a screen: up by
// `whole` (nearest pixel), then down to `width` x `height` by averaging over
// each pixel's area, each byte of a pixel on its own, so any 32-bit format
// will do. `whole` 1 only averages; the size is at most `whole` times the
// picture's.
std::vector<uint32_t> ScaleByArea(const uint32_t* pixels, int pictureWidth, int pictureHeight, int whole, int width,
                                  int height);
