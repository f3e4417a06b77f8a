/*
 * Turns a page of palette indexes into opaque 32-bit pixels through a 256-entry table built once
 * per call, so a pixel costs one lookup.
 */
#include "platform/page_conversion.h"

void ConvertPage(const uint8_t* page, const Rgb* palette, void* out, int pitch) {
    uint32_t argb[256];
    for (int i = 0; i < 256; ++i)
        argb[i] = 0xFF000000u | uint32_t(palette[i].red) << 16 | uint32_t(palette[i].green) << 8 | palette[i].blue;
    for (int y = 0; y < PageHeight; ++y) {
        // `pitch` counts bytes, so the row's start is found before the cast to 32-bit pixels.
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + y * pitch);
        const uint8_t* source = page + y * PageWidth;
        for (int x = 0; x < PageWidth; ++x) row[x] = argb[source[x]];
    }
}
