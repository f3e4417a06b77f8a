#pragma once
#include <cstdint>

#include "pages/page.h"

// Converts `area` of a page of palette indexes into 32-bit pixels through
// `lookup` (256 entries), each pixel repeated `scale` times across and down.
// `out` is where the area's top left pixel goes; `pitch` is the byte distance
// between its rows.
void ConvertArea(const uint8_t* page, PageArea area, const uint32_t* lookup, int scale, uint8_t* out, int pitch);
