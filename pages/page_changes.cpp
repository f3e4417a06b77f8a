#include "pages/page_changes.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int Spans = PageWidth / PageChanges::SpanWidth;
static_assert(Spans * PageChanges::SpanWidth == PageWidth);
}  // namespace

PageChanges::PageChanges() : shown_(PageWidth * PageHeight) {}

const std::vector<PageArea>& PageChanges::find(const uint8_t* page) {
    areas_.clear();
    if (!known_) {
        std::memcpy(shown_.data(), page, shown_.size());
        known_ = true;
        areas_.push_back(PageArea{0, 0, PageWidth, PageHeight});
        return areas_;
    }
    int runStart[Spans];
    std::fill(std::begin(runStart), std::end(runStart), -1);
    auto endRun = [&](int span, int y) {
        areas_.push_back(PageArea{span * SpanWidth, runStart[span], SpanWidth, y - runStart[span]});
        runStart[span] = -1;
    };
    for (int y = 0; y < PageHeight; ++y) {
        for (int span = 0; span < Spans; ++span) {
            const size_t at = size_t(y) * PageWidth + span * SpanWidth;
            if (std::memcmp(page + at, shown_.data() + at, SpanWidth) != 0) {
                std::memcpy(shown_.data() + at, page + at, SpanWidth);
                if (runStart[span] < 0) runStart[span] = y;
            } else if (runStart[span] >= 0) {
                endRun(span, y);
            }
        }
    }
    for (int span = 0; span < Spans; ++span)
        if (runStart[span] >= 0) endRun(span, PageHeight);
    // Neighbouring spans changed over the same rows become one rectangle.
    std::sort(areas_.begin(), areas_.end(), [](const PageArea& a, const PageArea& b) {
        return a.y != b.y ? a.y < b.y : a.height != b.height ? a.height < b.height : a.x < b.x;
    });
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
