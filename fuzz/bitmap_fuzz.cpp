// Any bytes as a picture file, read from a file as the game reads it: the
// reader either refuses them or hands out a colour table and pixel rows that
// lie wholly inside what it read.
#include <cstdint>
#include <cstdlib>

#include "fuzz/scratch_file.h"
#include "gfx/dib_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DibImage image(WriteScratchFile("zorvex.p02", data, size));
    if (!image.isLoaded()) return 0;
    if (image.width() <= 0 || image.height() <= 0) std::abort();
    unsigned sum = 0;
    const uint8_t* table = image.colourTable();
    for (uint32_t i = 0; i < image.readableColours() * 4; ++i) sum += table[i];
    const uint8_t* pixels = image.pixels();
    const size_t pixelCount = size_t(image.width()) * size_t(image.height());
    for (size_t i = 0; i < pixelCount; ++i) sum += pixels[i];
    volatile unsigned keep = sum;
    (void)keep;
    return 0;
}
