// What showing a page costs: the palette lookup and whole-factor scaling of a
// page at 1x to 4x, in the loop the game keeps and in a plain per-pixel loop,
// into a surface in the caches and into a cold one, the page filled at a
// fraction of a scale through the area filter, and the search for what
// changed; next to BM_PlainCopyOfAPage, a bare copy of a page and its
// true-colour image.
#include "bench/present_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "pages/page_changes.h"
#include "pages/page_conversion.h"
#include "pages/page_fill.h"

AlignedBuffer::AlignedBuffer(size_t size)
    : bytes_(static_cast<uint8_t*>(std::aligned_alloc(4096, (size + 4095) / 4096 * 4096))), size_(size) {
    std::memset(bytes_, 0, size);
}

AlignedBuffer::~AlignedBuffer() { std::free(bytes_); }

void BM_PlainCopyOfAPage(benchmark::State& state) {
    // Every buffer starts on its own page: a copy whose destination lies a few
    // bytes past its source, counted modulo 4096, runs many times slower.
    AlignedBuffer page(PageWidth * PageHeight), pageCopy(page.size());
    AlignedBuffer image(PageWidth * PageHeight * 4), imageCopy(image.size());
    std::memset(page.data(), 7, page.size());
    for (auto _ : state) {
        std::memcpy(pageCopy.data(), page.data(), page.size());
        std::memcpy(imageCopy.data(), image.data(), image.size());
        benchmark::DoNotOptimize(pageCopy.data());
        benchmark::DoNotOptimize(imageCopy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(page.size() + image.size()));
}
BENCHMARK(BM_PlainCopyOfAPage);

namespace {
// A page and where its image goes, at `scale`; when `cold`, the image goes to
// one of several surfaces that together overflow the caches, as the window's
// surface is when the display server has just read it.
struct ConversionFixture {
    AlignedBuffer page{PageWidth * PageHeight};
    uint32_t lookup[256];
    int scale;
    std::vector<std::unique_ptr<AlignedBuffer>> surfaces;
    size_t next = 0;

    ConversionFixture(int s, bool cold) : scale(s) {
        for (size_t i = 0; i < page.size(); ++i) page.data()[i] = uint8_t(i * 7 + i / PageWidth);
        for (int i = 0; i < 256; ++i)
            lookup[i] = 0xFF000000u | uint32_t(i) << 16 | uint32_t(255 - i) << 8 | uint32_t(i / 2);
        const size_t bytes = size_t(PageWidth) * PageHeight * 4 * s * s;
        const size_t count = cold ? std::max<size_t>(2, (64 << 20) / bytes + 1) : 1;
        for (size_t i = 0; i < count; ++i) surfaces.push_back(std::make_unique<AlignedBuffer>(bytes));
    }
    uint8_t* surface() { return surfaces[next++ % surfaces.size()]->data(); }
    int pitch() const { return PageWidth * 4 * scale; }
};

// The contender: a colour per pixel in a loop the compiler vectorises, the
// first row of each scaled pixel written and then copied down.
template <int Scale>
void ConvertPerPixelAtScale(const uint8_t* page, const uint32_t* lookup, uint8_t* out, int pitch) {
    for (int y = 0; y < PageHeight; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(out + size_t(y) * Scale * pitch);
        const uint8_t* source = page + y * PageWidth;
        for (int x = 0; x < PageWidth; ++x)
            for (int s = 0; s < Scale; ++s) row[x * Scale + s] = lookup[source[x]];
        for (int s = 1; s < Scale; ++s)
            std::memcpy(out + (size_t(y) * Scale + s) * pitch, row, size_t(PageWidth) * Scale * 4);
    }
}

void ConvertPerPixel(const uint8_t* page, const uint32_t* lookup, int scale, uint8_t* out, int pitch) {
    switch (scale) {
    case 1: return ConvertPerPixelAtScale<1>(page, lookup, out, pitch);
    case 2: return ConvertPerPixelAtScale<2>(page, lookup, out, pitch);
    case 3: return ConvertPerPixelAtScale<3>(page, lookup, out, pitch);
    default: return ConvertPerPixelAtScale<4>(page, lookup, out, pitch);
    }
}

// Arguments: the scale, and 1 for a cold surface.
void BM_ConvertPage(benchmark::State& state) {
    ConversionFixture f(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        ConvertArea(f.page.data(), PageArea{0, 0, PageWidth, PageHeight}, f.lookup, f.scale, f.surface(), f.pitch());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(PageWidth * PageHeight));
}
BENCHMARK(BM_ConvertPage)->ArgsProduct({{1, 2, 3, 4}, {0, 1}});

void BM_ConvertPagePerPixel(benchmark::State& state) {
    ConversionFixture f(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        ConvertPerPixel(f.page.data(), f.lookup, f.scale, f.surface(), f.pitch());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(PageWidth * PageHeight));
}
BENCHMARK(BM_ConvertPagePerPixel)->ArgsProduct({{1, 2, 3, 4}, {0, 1}});

// A whole page filled at the argument's eighths of its size (12: 960 x 720),
// from the page converted at 1x, into a surface in the caches.
void BM_FillPage(benchmark::State& state) {
    ConversionFixture f(2, false);
    const PageFillFilter filter = MakePageFillFilter(static_cast<int>(state.range(0)));
    const PageArea picture = PictureArea(filter, PageArea{0, 0, PageWidth, PageHeight});
    std::vector<uint32_t> converted(PageWidth * PageHeight);
    uint8_t* surface = f.surface();
    for (auto _ : state) {
        ConvertArea(f.page.data(), PageArea{0, 0, PageWidth, PageHeight}, f.lookup, 1,
                    reinterpret_cast<uint8_t*>(converted.data()), PageWidth * 4);
        FilterArea(filter, converted.data(), picture, surface, picture.width * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(PageWidth * PageHeight));
}
BENCHMARK(BM_FillPage)->Arg(12)->Arg(13)->Arg(15);

// The search for changes on a page that did not change, its whole cost on a still frame.
void BM_FindChangesOnAStillPage(benchmark::State& state) {
    AlignedBuffer page(PageWidth * PageHeight);
    PageChanges changes;
    changes.find(page.data());
    for (auto _ : state) benchmark::DoNotOptimize(changes.find(page.data()).size());
    state.SetBytesProcessed(state.iterations() * int64_t(PageWidth * PageHeight));
}
BENCHMARK(BM_FindChangesOnAStillPage);
}   // namespace
