// What showing one page costs: the palette conversion to true colour that every
// flip does, next to a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/page_conversion.h"

namespace {
void BM_PlainCopyOfAPage(benchmark::State& state) {
    std::vector<uint8_t> page(PageWidth * PageHeight, 7), copy(page.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), page.data(), page.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(page.size()));
}
BENCHMARK(BM_PlainCopyOfAPage);

void BM_PresentPageThroughPalette(benchmark::State& state) {
    std::vector<uint8_t> page(PageWidth * PageHeight);
    for (size_t i = 0; i < page.size(); ++i) page[i] = uint8_t(i * 7);
    std::vector<Rgb> palette(256);
    for (int i = 0; i < 256; ++i) palette[i] = Rgb{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
    std::vector<uint32_t> trueColour(page.size());
    for (auto _ : state) {
        ConvertPage(page.data(), palette.data(), trueColour.data(), PageWidth * 4);
        benchmark::DoNotOptimize(trueColour.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(page.size()));
}
BENCHMARK(BM_PresentPageThroughPalette);
}  // namespace
