/*
 * Looks up each pixel's colour but takes transparency from its index, so a black pixel under
 * another index stays opaque in the PNG.
 */
#include "tools/png_writer.h"

#include <cstddef>

#include "pages/png_file.h"

std::vector<uint8_t> PngBytes(const IndexedPicture& picture) {
    std::vector<uint8_t> rgba;
    rgba.reserve(std::size_t(picture.width) * picture.height * 4);
    for (uint8_t index : picture.pixels) {
        const Rgb8 c = picture.colours[index];
        rgba.insert(rgba.end(), {c.r, c.g, c.b, uint8_t(index == 0 ? 0 : 255)});
    }
    return PngFromRgba(picture.width, picture.height, rgba);
}
