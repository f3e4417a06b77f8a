/*
 * Finds which parts of a page differ from the copy kept in shown_, and returns them as rectangles.
 * Both find and findWithin end in compare, which copies each changed span into shown_ as it meets
 * it, so a change is reported once. A change outside the areas given to findWithin stays out of
 * shown_ and turns up in a later call that looks there. The result refers to areas_, which the
 * next call overwrites.
 */
#include "pages/page_changes.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int Spans = PageWidth / PageChanges::SpanWidth;
static_assert(Spans * PageChanges::SpanWidth == PageWidth);
// `area` clipped to the page; empty when it lies outside.
PageArea OnPage(const PageArea& area) {
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, PageWidth), bottom = std::min(area.y + area.height, PageHeight);
    return PageArea{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}
}   // namespace

PageChanges::PageChanges() : shown_(PageWidth * PageHeight) {}

const std::vector<PageArea>& PageChanges::find(const uint8_t* page) { return compare(page, nullptr); }

const std::vector<PageArea>& PageChanges::compare(const uint8_t* page, const std::vector<uint8_t>* looked) {
    areas_.clear();
    if (!known_) {
        std::memcpy(shown_.data(), page, shown_.size());
        known_ = true;
        areas_.push_back(PageArea{0, 0, PageWidth, PageHeight});
        return areas_;
    }
    int runStart[Spans];
    std::fill(std::begin(runStart), std::end(runStart), -1);
    // y is the first row after the run, so rows 10 to 19 end with y = 20 and give a height of 10.
    auto endRun = [&](int span, int y) {
        areas_.push_back(PageArea{span * SpanWidth, runStart[span], SpanWidth, y - runStart[span]});
        runStart[span] = -1;
    };
    for (int y = 0; y < PageHeight; ++y) {
        for (int span = 0; span < Spans; ++span) {
            const size_t at = size_t(y) * PageWidth + span * SpanWidth;
            const bool look = !looked || (*looked)[size_t(y) * Spans + span];
            if (look && std::memcmp(page + at, shown_.data() + at, SpanWidth) != 0) {
                std::memcpy(shown_.data() + at, page + at, SpanWidth);
                if (runStart[span] < 0) runStart[span] = y;
            } else if (runStart[span] >= 0) {
                endRun(span, y);
            }
        }
    }
    // Runs that reach the bottom row have no unchanged row after them to end them.
    for (int span = 0; span < Spans; ++span)
        if (runStart[span] >= 0) endRun(span, PageHeight);
    // Neighbouring spans changed over the same rows become one rectangle.
    std::sort(areas_.begin(), areas_.end(), [](const PageArea& a, const PageArea& b) {
        return a.y != b.y ? a.y < b.y : a.height != b.height ? a.height < b.height : a.x < b.x;
    });
    // Joins in place: kept never passes the entry being read, so no unread area is overwritten.
    // Areas {0, 10, 64, 10} and {64, 10, 64, 10} become {0, 10, 128, 10}.
    size_t kept = 0;
    for (const PageArea& area : areas_) {
        PageArea& last = areas_[kept > 0 ? kept - 1 : 0];
        if (kept > 0 && last.y == area.y && last.height == area.height && last.x + last.width == area.x)
            last.width += area.width;
        else
            areas_[kept++] = area;
    }
    areas_.resize(kept);
    return areas_;
}

const std::vector<PageArea>& PageChanges::findWithin(const uint8_t* page, const std::vector<PageArea>& within) {
    // With no page to compare against, the whole page is reported, whatever the areas say.
    if (!known_) return find(page);
    // The spans of each row that some drawn area touches; no other is compared.
    looked_.assign(size_t(PageHeight) * Spans, 0);
    for (const PageArea& drawn : within) {
        const PageArea area = OnPage(drawn);
        if (area.width == 0 || area.height == 0) continue;
        // The last pixel is inclusive: x = 60 with width 10 ends at pixel 69 and marks spans 0 and
        // 1.
        const int first = area.x / SpanWidth, last = (area.x + area.width - 1) / SpanWidth;
        for (int y = area.y; y < area.y + area.height; ++y)
            std::fill(looked_.begin() + long(y) * Spans + first, looked_.begin() + long(y) * Spans + last + 1, 1);
    }
    return compare(page, &looked_);
}
