/*
 * Turns the fixture's fields into the bytes of an indexed bitmap file, headers first, then colour
 * table and pixels, and saves them on request; the fields go out as given, even when they
 * contradict each other, so a test can describe an odd file.
 */
#include "tests/gfx_bitmap_fixture.h"

#include <fstream>

namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
}   // namespace

std::vector<uint8_t> BitmapFixture::bytes() const {
    std::vector<uint8_t> out{uint8_t(magic[0]), uint8_t(magic[1])};
    Put32(out, 0);   // file size, ignored
    Put32(out, 0);   // reserved
    // Offset of the pixels: 14 bytes of file header, the info header and four bytes a colour, by
    // default 14 + 40 + 1024 = 1078.
    Put32(out, 14 + infoSize + 4 * tableEntries);
    Put32(out, infoSize);
    Put32(out, uint32_t(width));
    Put32(out, uint32_t(height));
    Put16(out, 1);
    Put16(out, bitCount);
    Put32(out, 0);   // compression
    Put32(out, 0);   // image size
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, coloursUsed);
    Put32(out, 0);
    out.resize(14 + infoSize, 0);   // a longer info header is padded
    for (int i = 0; i < tableEntries; ++i) {
        out.push_back(uint8_t(i / 2));
        out.push_back(uint8_t(255 - i));
        out.push_back(uint8_t(i));
        out.push_back(0);
    }
    // Rows get no padding to four bytes, so the width must be a multiple of four.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) out.push_back(pixel(x, y));
    return out;
}

void BitmapFixture::write(const std::string& fileName) const {
    const std::vector<uint8_t> data = bytes();
    std::ofstream(fileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}
