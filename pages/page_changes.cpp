#include "pages/page_changes.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr int Chunks = PageWidth / PageChanges::ChunkWidth;
static_assert(Chunks * PageChanges::ChunkWidth == PageWidth);
static_assert(PageChanges::ChunkWidth == sizeof(uint64_t), "a chunk is compared as one word");
// Unchanged chunks this few between changed ones are sent along: cheaper than a second run.
constexpr int GapChunks = 2;
constexpr int GapPixels = GapChunks * PageChanges::ChunkWidth;
// Past this many rectangles the page changed all over: it is sent as one.
constexpr size_t MostAreas = 128;

// `area` clipped to the page; empty when it lies outside.
PageArea OnPage(const PageArea& area) {
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, PageWidth), bottom = std::min(area.y + area.height, PageHeight);
    return PageArea{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

PageArea BoundingBox(const PageArea& a, const PageArea& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return PageArea{left, top, right - left, bottom - top};
}

int64_t Size(const PageArea& a) { return int64_t(a.width) * a.height; }

constexpr int BlockChunks = 8;   // a block's chunks are one bit each of a byte
static_assert(Chunks % BlockChunks == 0, "a row is whole blocks");

// One bit for each of the eight chunks at `now` that differs from `before`.
uint32_t ChangedChunks(const uint8_t* now, const uint8_t* before) {
#if defined(__SSE2__)
    uint64_t equalBytes = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + 16 * i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(before + 16 * i));
        equalBytes |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)))) << (16 * i);
    }
    // A byte of `differ` for each chunk, any of its bits set where the chunk changed.
    uint64_t differ = ~equalBytes;
    differ |= differ >> 4;
    differ |= differ >> 2;
    differ |= differ >> 1;
    return uint32_t(((differ & 0x0101010101010101u) * 0x0102040810204080u) >> 56);
#else
    uint32_t changed = 0;
    for (int i = 0; i < BlockChunks; ++i)
        changed |= uint32_t(std::memcmp(now + i * PageChanges::ChunkWidth, before + i * PageChanges::ChunkWidth,
                                        PageChanges::ChunkWidth) != 0)
                   << i;
    return changed;
#endif
}

// One bit for each of the eight chunks at `looked` (a byte each, 0 or 1) that is looked at.
uint32_t LookedChunks(const uint8_t* looked) {
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t bytes;
        std::memcpy(&bytes, looked, sizeof bytes);
        return uint32_t((bytes * 0x0102040810204080u) >> 56);   // byte i's low bit to bit i
    }
    uint32_t bits = 0;
    for (int i = 0; i < BlockChunks; ++i) bits |= uint32_t(looked[i] != 0) << i;
    return bits;
}
}   // namespace

PageChanges::PageChanges() : shown_(PageWidth * PageHeight) {}

const std::vector<PageArea>& PageChanges::find(const uint8_t* page) { return compare(page, nullptr); }

void PageChanges::findRuns(const uint8_t* page, int y, const uint8_t* looked) {
    runs_.clear();
    const uint8_t* row = page + size_t(y) * PageWidth;
    uint8_t* shown = shown_.data() + size_t(y) * PageWidth;
    for (int block = 0; block < Chunks; block += BlockChunks) {
        const uint32_t lookedHere = looked ? LookedChunks(looked + block) : 0xFF;
        if (lookedHere == 0) continue;
        const size_t at = size_t(block) * ChunkWidth;
        uint32_t changed = ChangedChunks(row + at, shown + at) & lookedHere;
        if (changed == 0) continue;
        if (lookedHere == 0xFF) {
            std::memcpy(shown + at, row + at, BlockChunks * ChunkWidth);
        } else {
            for (uint32_t copy = changed; copy != 0; copy &= copy - 1) {
                const size_t chunkAt = at + size_t(std::countr_zero(copy)) * ChunkWidth;
                std::memcpy(shown + chunkAt, row + chunkAt, ChunkWidth);
            }
        }
        // Each run of set bits is a run of changed chunks.
        while (changed != 0) {
            const int first = std::countr_zero(changed);
            const int length = std::countr_one(changed >> first);
            changed &= ~(((1u << length) - 1) << first);
            const int left = block + first, right = left + length;
            if (!runs_.empty() && left - runs_.back().right <= GapChunks)
                runs_.back().right = right;
            else
                runs_.push_back(Run{left, right});
        }
    }
}

void PageChanges::growWith(int y, const Run& run) {
    const int left = run.left * ChunkWidth, right = run.right * ChunkWidth;
    for (PageArea& open : open_) {
        if (open.x > right + GapPixels || open.x + open.width + GapPixels < left) continue;
        const int grownLeft = std::min(open.x, left), grownRight = std::max(open.x + open.width, right);
        const PageArea grown{grownLeft, open.y, grownRight - grownLeft, y - open.y + 1};
        if (Size(grown) - Size(open) - (right - left) > areaCost_) continue;
        open = grown;
        return;
    }
    open_.push_back(PageArea{left, y, right - left, 1});
}

void PageChanges::joinNeighbours() {
    for (size_t i = 0; i < areas_.size(); ++i) {
        for (size_t j = i + 1; j < areas_.size();) {
            const PageArea box = BoundingBox(areas_[i], areas_[j]);
            if (Size(box) - Size(areas_[i]) - Size(areas_[j]) > areaCost_) {
                ++j;
                continue;
            }
            areas_[i] = box;
            areas_.erase(areas_.begin() + long(j));
            j = i + 1;   // the grown rectangle may now reach one passed over
        }
    }
}

const std::vector<PageArea>& PageChanges::compare(const uint8_t* page, const std::vector<uint8_t>* looked) {
    areas_.clear();
    if (!known_) {
        std::memcpy(shown_.data(), page, shown_.size());
        known_ = true;
        areas_.push_back(PageArea{0, 0, PageWidth, PageHeight});
        return areas_;
    }
    open_.clear();
    for (int y = 0; y < PageHeight; ++y) {
        if (looked && !lookedRows_[size_t(y)]) {
            runs_.clear();
        } else {
            findRuns(page, y, looked ? looked->data() + size_t(y) * Chunks : nullptr);
        }
        for (const Run& run : runs_) growWith(y, run);
        // What this row did not grow is finished.
        const auto finished =
            std::partition(open_.begin(), open_.end(), [y](const PageArea& open) { return open.y + open.height > y; });
        areas_.insert(areas_.end(), finished, open_.end());
        open_.erase(finished, open_.end());
    }
    areas_.insert(areas_.end(), open_.begin(), open_.end());
    if (areas_.size() > MostAreas) {
        PageArea all = areas_.front();
        for (const PageArea& area : areas_) all = BoundingBox(all, area);
        areas_.assign(1, all);
    }
    joinNeighbours();
    return areas_;
}

const std::vector<PageArea>& PageChanges::findWithin(const uint8_t* page, const std::vector<PageArea>& within) {
    if (!known_) return find(page);
    // The chunks of each row that some drawn area touches; no other is compared.
    looked_.assign(size_t(PageHeight) * Chunks, 0);
    lookedRows_.assign(PageHeight, 0);
    for (const PageArea& drawn : within) {
        const PageArea area = OnPage(drawn);
        if (area.width == 0 || area.height == 0) continue;
        const int first = area.x / ChunkWidth, last = (area.x + area.width - 1) / ChunkWidth;
        for (int y = area.y; y < area.y + area.height; ++y) {
            std::fill(looked_.begin() + long(y) * Chunks + first, looked_.begin() + long(y) * Chunks + last + 1, 1);
            lookedRows_[size_t(y)] = 1;
        }
    }
    return compare(page, &looked_);
}
