#include "pages/page_conversion.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Where the i-th of four page bytes lies in one 32-bit load.
constexpr int ByteShift(int i) { return std::endian::native == std::endian::little ? 8 * i : 24 - 8 * i; }

// The colours of four page pixels, each repeated `Scale` times.
template <int Scale>
struct FourPixels {
    uint32_t words[4 * Scale];
    FourPixels(const uint8_t* source, const uint32_t* lookup) {
        uint32_t four;
        std::memcpy(&four, source, 4);
        for (int i = 0; i < 4; ++i) {
            const uint32_t colour = lookup[(four >> ByteShift(i)) & 0xFF];
            for (int s = 0; s < Scale; ++s) words[i * Scale + s] = colour;
        }
    }
};

// Writes `words` to each of `Scale` rows. Where it can, it writes past the
// caches: the window's surface is read next by the display server, not by
// us, and plain stores would first fetch every line they overwrite.
template <int Scale, bool Streaming>
void Store(const FourPixels<Scale>& pixels, uint32_t* to, size_t pitchWords) {
#if defined(__SSE2__)
    if constexpr (Streaming) {
        for (int row = 0; row < Scale; ++row)
            for (int v = 0; v < Scale; ++v)
                _mm_stream_si128(reinterpret_cast<__m128i*>(to + row * pitchWords + 4 * v),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels.words + 4 * v)));
        return;
    }
#endif
    for (int row = 0; row < Scale; ++row) std::memcpy(to + row * pitchWords, pixels.words, sizeof pixels.words);
}

// One row of the area at a fixed scale: four page bytes per load, four
// lookups, every output row written at once (bench/present_bench.cpp weighs
// this against a per-pixel loop and against copying the first row down).
template <int Scale, bool Streaming>
void ConvertRow(const uint8_t* source, int width, const uint32_t* lookup, uint32_t* out, size_t pitchWords) {
    int x = 0;
    for (; x + 4 <= width; x += 4)
        Store<Scale, Streaming>(FourPixels<Scale>(source + x, lookup), out + x * Scale, pitchWords);
    for (; x < width; ++x)
        for (int row = 0; row < Scale; ++row)
            for (int s = 0; s < Scale; ++s) out[row * pitchWords + x * Scale + s] = lookup[source[x]];
}

template <int Scale>
void ConvertAreaAtScale(const uint8_t* page, PageArea area, const uint32_t* lookup, uint8_t* out, int pitch) {
    const size_t pitchWords = size_t(pitch) / 4;
    const bool aligned = (reinterpret_cast<uintptr_t>(out) | size_t(pitch)) % 16 == 0;
    for (int y = 0; y < area.height; ++y) {
        const uint8_t* source = page + (area.y + y) * PageWidth + area.x;
        uint32_t* row = reinterpret_cast<uint32_t*>(out + size_t(y) * Scale * pitch);
        if (aligned)
            ConvertRow<Scale, true>(source, area.width, lookup, row, pitchWords);
        else
            ConvertRow<Scale, false>(source, area.width, lookup, row, pitchWords);
    }
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

// Any other scale, for screens more than four pages wide and high.
void ConvertAreaAnyScale(const uint8_t* page, PageArea area, const uint32_t* lookup, int scale, uint8_t* out,
                         int pitch) {
    for (int y = 0; y < area.height * scale; ++y) {
        const uint8_t* source = page + (area.y + y / scale) * PageWidth + area.x;
        uint32_t* row = reinterpret_cast<uint32_t*>(out + size_t(y) * pitch);
        for (int x = 0; x < area.width * scale; ++x) row[x] = lookup[source[x / scale]];
    }
}
}   // namespace

void ConvertArea(const uint8_t* page, PageArea area, const uint32_t* lookup, int scale, uint8_t* out, int pitch) {
    switch (scale) {
    case 1: return ConvertAreaAtScale<1>(page, area, lookup, out, pitch);
    case 2: return ConvertAreaAtScale<2>(page, area, lookup, out, pitch);
    case 3: return ConvertAreaAtScale<3>(page, area, lookup, out, pitch);
    case 4: return ConvertAreaAtScale<4>(page, area, lookup, out, pitch);
    default: return ConvertAreaAnyScale(page, area, lookup, scale, out, pitch);
    }
}
