/*
 * Turns an indexed picture into the bytes of a complete file in memory, either a bitmap that keeps
 * the palette indexes or a PPM in which each index is replaced by its colour.
 */
#include "tools/bitmap_writer.h"

#include <string>

#include "tools/byte_writer.h"

std::vector<uint8_t> BitmapBytes(const IndexedPicture& picture) {
    // The pixels start at byte 14 + 40 + 1024 = 1078, which holds only if the colour loop below
    // writes exactly 256 entries.
    const uint32_t headerBytes = 14 + 40 + 256 * 4;
    // Rounds up to a multiple of 4: a width of 5 gives 8, so three zero bytes end each row.
    const uint32_t rowBytes = (uint32_t(picture.width) + 3) / 4 * 4;
    const uint32_t pixelBytes = rowBytes * uint32_t(picture.height);
    ByteWriter out;
    out.u8('B'), out.u8('M');
    out.u32(headerBytes + pixelBytes);
    out.u32(0);
    out.u32(headerBytes);
    out.u32(40);
    out.u32(uint32_t(picture.width));
    out.u32(uint32_t(picture.height));
    out.u16(1);
    out.u16(8);
    out.u32(0);   // uncompressed
    out.u32(pixelBytes);
    out.u32(2835), out.u32(2835);   // 72 dots per inch
    out.u32(256), out.u32(256);
    for (const Rgb8& c : picture.colours) out.u8(c.b), out.u8(c.g), out.u8(c.r), out.u8(0);
    // A positive height in the header means that the bottom row comes first.
    for (int y = picture.height - 1; y >= 0; --y) {
        out.bytes.insert(out.bytes.end(), picture.pixels.begin() + y * picture.width,
                         picture.pixels.begin() + (y + 1) * picture.width);
        out.bytes.resize(out.bytes.size() + rowBytes - uint32_t(picture.width), 0);
    }
    return out.bytes;
}

std::vector<uint8_t> PreviewBytes(const IndexedPicture& picture) {
    std::string header = "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
    std::vector<uint8_t> bytes(header.begin(), header.end());
    for (uint8_t index : picture.pixels) {
        const Rgb8& c = picture.colours[index];
        bytes.push_back(c.r), bytes.push_back(c.g), bytes.push_back(c.b);
    }
    return bytes;
}
