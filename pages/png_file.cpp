/*
 * Builds a PNG in memory. The size fields and the rows, each led by its filter byte, are gathered
 * into plain byte vectors; the rows pass through the caller's encoder, and each part is then
 * appended as a length, a type, its data and a checksum. PNG numbers go high byte first, while the
 * lengths inside stored deflate blocks go low byte first.
 */
#include "pages/png_file.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

uint32_t Crc32(const uint8_t* data, size_t size) {
    // Built on the first call: the effect of each byte value worked out in advance, so the loop
    // below takes a byte at a time instead of a bit.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        // Reducing at every step keeps both sums below 65521, so each fits in 16 bits when they
        // are packed together.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void Big32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Big32(out, uint32_t(data.size()));
    // The checksum covers the type and the data but not the length, so its start is noted after
    // the length is written.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Big32(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

}   // namespace

// Stored blocks hold at most 65535 bytes each.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    // Empty input still needs one block, of length 0 and marked last, hence the test at the end.
    // 70000 bytes give blocks of 65535 and 4465.
    do {
        const size_t length = std::min<size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(uint8_t(length)), out.push_back(uint8_t(length >> 8));
        // The length again with its bits inverted, as the format demands: 4465 (0x1171) is stored
        // as 71 11 8E EE.
        out.push_back(uint8_t(~length)), out.push_back(uint8_t(~length >> 8));
        out.insert(out.end(), raw.begin() + at, raw.begin() + at + length);
        at += length;
    } while (at < raw.size());
    Big32(out, Adler32(raw));
    return out;
}

// `rgba` must hold at least width * height * 4 bytes, as the rows are copied by offset.
std::vector<uint8_t> PngFromRgba(int width, int height, const std::vector<uint8_t>& rgba, ZlibEncoder encode) {
    std::vector<uint8_t> header;
    Big32(header, uint32_t(width));
    Big32(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, no filter method, no interlace

    std::vector<uint8_t> rows;
    rows.reserve(size_t(height) * (1 + 4 * size_t(width)));
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);   // each row unfiltered
        const auto row = rgba.begin() + std::ptrdiff_t(y) * width * 4;
        rows.insert(rows.end(), row, row + std::ptrdiff_t(width) * 4);
    }

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", encode(rows));
    Chunk(png, "IEND", {});
    return png;
}
