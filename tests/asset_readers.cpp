/*
 * Loads a data file into memory and parses its bytes as a bitmap, a wave or a MIDI stream; a
 * separate filter helps to measure sound levels. The parsers share small unaligned readers and
 * stop at the first rule that a file breaks, leaving the reason in `error` beside whatever was
 * filled in so far. A caller must therefore look at `error` before it relies on the other fields.
 */
#include "tests/asset_readers.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "build_paths.h"

namespace {

// Little-endian, with no bounds check: callers test the length first. The bytes 28 04 give 0x0428.
uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
// False near the end of the data, so a parser can probe for a chunk without testing the length
// first.
bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(&b[at], tag, 4) == 0;
}

}   // namespace

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Pads to two digits: 7 gives zorvex.p07 and 14 gives zorvex.p14.
std::string DataPath(int number) {
    return std::string(ZORVEX_DATA_DIR) + "/zorvex.p" + (number < 10 ? "0" : "") + std::to_string(number);
}

Bitmap ParseBitmap(const std::vector<uint8_t>& b) {
    Bitmap bm;
    // The headers (14 + 40 bytes) and 256 table entries of 4 bytes must be there before the fixed
    // offsets below can be read.
    if (b.size() < 54 + 1024 || b[0] != 'B' || b[1] != 'M') return bm.error = "no BM header", bm;
    if (U32(b, 14) != 40) return bm.error = "info header is not 40 bytes", bm;
    int32_t width = int32_t(U32(b, 18)), height = int32_t(U32(b, 22));
    if (width <= 0 || height <= 0) return bm.error = "not a bottom-up picture", bm;
    if (U16(b, 26) != 1 || U16(b, 28) != 8) return bm.error = "not 8 bits per pixel", bm;
    if (U32(b, 30) != 0) return bm.error = "compressed", bm;
    if (U32(b, 46) != 256) return bm.error = "biClrUsed is not 256", bm;
    if (U32(b, 10) != 54 + 1024) return bm.error = "pixels do not follow the colour table", bm;
    // Rounds up to a multiple of 4: a width of 65 gives rows of 68 bytes.
    const size_t rowBytes = (size_t(width) + 3) / 4 * 4;
    if (b.size() != 54 + 1024 + rowBytes * size_t(height)) return bm.error = "pixel rows do not fill the file", bm;
    if (U32(b, 2) != b.size()) return bm.error = "file size field is wrong", bm;
    bm.width = width, bm.height = height;
    // The table stores blue, green, red and a spare byte, so the index runs backwards: the red of
    // entry 1 is at 54 + 4 + 2 = 60.
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) bm.colours[i][c] = b[54 + 4 * i + 2 - c];
    bm.pixels.resize(size_t(width) * height);
    // Row 0 comes from the last stored row, and the padding bytes are left behind.
    for (int y = 0; y < height; ++y)
        std::memcpy(&bm.pixels[size_t(y) * width], &b[54 + 1024 + size_t(height - 1 - y) * rowBytes], size_t(width));
    return bm;
}

Wave ParseWave(const std::vector<uint8_t>& b) {
    Wave w;
    if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return w.error = "not RIFF WAVE", w;
    if (U32(b, 4) + 8 != b.size()) return w.error = "RIFF size does not match the file", w;
    bool seenFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = U32(b, at + 4);
        if (at + 8 + size > b.size()) return w.error = "chunk runs past the end", w;
        if (Tag(b, at, "fmt ")) {
            if (size < 16) return w.error = "short fmt chunk", w;
            w.formatTag = uint16_t(U16(b, at + 8)), w.channels = uint16_t(U16(b, at + 10));
            w.sampleRate = U32(b, at + 12), w.byteRate = U32(b, at + 16);
            w.blockAlign = uint16_t(U16(b, at + 20)), w.bitsPerSample = uint16_t(U16(b, at + 22));
            seenFormat = true;
        } else if (Tag(b, at, "data")) {
            if (!seenFormat) return w.error = "data before fmt", w;
            for (uint32_t i = 0; i + 1 < size; i += 2) w.samples.push_back(int16_t(U16(b, at + 8 + i)));
            return w;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: size 5 moves on
        // by 14.
        at += 8 + size + (size & 1);
    }
    return w.error = "no data chunk", w;
}

Mids ParseMids(const std::vector<uint8_t>& b) {
    Mids m;
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "MIDS")) return m.error = "not RIFF MIDS", m;
    if (U32(b, 4) > b.size() - 8) return m.error = "RIFF size larger than the file", m;
    if (!Tag(b, 12, "fmt ") || b.size() < 20) return m.error = "no fmt chunk", m;
    uint32_t length = U32(b, 16);
    if (length < 12 || 20 + size_t(length) > b.size()) return m.error = "bad fmt body", m;
    m.timeDivision = U32(b, 20), m.maxBufferBytes = U32(b, 24), m.flags = U32(b, 28);
    size_t at = 20 + length;
    if (!Tag(b, at, "data") || at + 12 > b.size()) return m.error = "no data chunk", m;
    if (U32(b, at + 4) < 4 || at + 8 + U32(b, at + 4) > b.size()) return m.error = "bad data size", m;
    uint32_t count = U32(b, at + 8);
    at += 12;
    for (uint32_t i = 0; i < count; ++i) {
        if (at + 8 > b.size()) return m.error = "buffer header past the end", m;
        uint32_t bytes = U32(b, at + 4);
        at += 8;
        if (bytes > m.maxBufferBytes || at + bytes > b.size()) return m.error = "buffer too large", m;
        if (bytes % 4) return m.error = "buffer not a multiple of 4 bytes", m;
        m.storedBytes.push_back(bytes);
        uint32_t expanded = 0;
        for (size_t e = at; e < at + bytes;) {
            if (e + 8 > at + bytes) return m.error = "event cut short", m;
            StreamEvent ev{U32(b, e), U32(b, e + 4)};
            // The top bit marks an event with parameter bytes after it; their count is in the low
            // 24 bits and is rounded up to a multiple of 4, so 5 bytes take 8.
            uint32_t params = ev.word & 0x80000000u ? ((ev.word & 0xffffff) + 3) / 4 * 4 : 0;
            if (e + 8 + params > at + bytes) return m.error = "parameters past the buffer", m;
            m.events.push_back(ev);
            // An 8-byte event grows to 12 with its stream id: two short events store 16 bytes and
            // expand to 24.
            expanded += 12 + params;
            e += 8 + params;
        }
        m.expandedBytes.push_back(expanded);
        at += bytes;
    }
    return m;
}

std::vector<float> Filtered(const std::vector<float>& in, double cornerHz, bool highPass) {
    // alpha is sin(w) / 2Q with Q = 1 / sqrt(2), the Butterworth value. The rate is fixed here, so
    // input at another rate would move the corner.
    const double w = 2 * M_PI * cornerHz / 22050.0, alpha = std::sin(w) / std::sqrt(2.0), c = std::cos(w);
    const double a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
    const double b1 = highPass ? -(1 + c) : 1 - c, b0 = highPass ? (1 + c) / 2 : (1 - c) / 2, b2 = b0;
    std::vector<float> out(in.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        double y = (b0 * in[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        // The older values move first; setting x1 or y1 before x2 or y2 would lose a sample of
        // history.
        x2 = x1, x1 = in[i], y2 = y1, y1 = y;
        out[i] = float(y);
    }
    return out;
}
