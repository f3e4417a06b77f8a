#pragma once
#include <cstdint>

#include "platform/window.h"

// Converts a 640 x 480 page of palette indexes into 32-bit ARGB pixels;
// `pitch` is the byte distance between rows of `out`.
void ConvertPage(const uint8_t* page, const Rgb* palette, void* out, int pitch);
