#include "pages/page_changes.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int Spans = PageWidth / PageChanges::SpanWidth;
static_assert(Spans * PageChanges::SpanWidth == PageWidth);
// What sending a rectangle costs beyond its pixels, in pixels: two rectangles
// become one when that sends fewer pixels than this more than the two.
constexpr long RectangleOverhead = 256;

long Pixels(const PageArea& a) { return long(a.width) * a.height; }

PageArea Around(const PageArea& a, const PageArea& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return PageArea{left, top, right - left, bottom - top};
}

bool Touch(const PageArea& a, const PageArea& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// `area` clipped to the page; empty when it lies outside.
PageArea OnPage(const PageArea& area) {
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, PageWidth), bottom = std::min(area.y + area.height, PageHeight);
    return PageArea{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}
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

const std::vector<PageArea>& PageChanges::findWithin(const uint8_t* page, const std::vector<PageArea>& within) {
    if (!known_) return find(page);
    areas_.clear();
    for (const PageArea& drawn : within) {
        const PageArea area = OnPage(drawn);
        int left = PageWidth, right = -1, top = -1, bottom = -1;
        for (int y = area.y; y < area.y + area.height; ++y) {
            const size_t row = size_t(y) * PageWidth;
            const uint8_t* now = page + row + area.x;
            uint8_t* was = shown_.data() + row + area.x;
            if (std::memcmp(now, was, size_t(area.width)) == 0) continue;
            int first = 0, last = area.width - 1;
            while (now[first] == was[first]) ++first;
            while (now[last] == was[last]) --last;
            std::memcpy(was + first, now + first, size_t(last - first + 1));
            left = std::min(left, area.x + first);
            right = std::max(right, area.x + last + 1);
            if (top < 0) top = y;
            bottom = y + 1;
        }
        if (top >= 0) areas_.push_back(PageArea{left, top, right - left, bottom - top});
    }
    // Join until no two touching rectangles are worth joining.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas_.size() && !joined; ++i)
            for (size_t j = i + 1; j < areas_.size() && !joined; ++j) {
                const PageArea both = Around(areas_[i], areas_[j]);
                if (!Touch(areas_[i], areas_[j]) ||
                    Pixels(both) > Pixels(areas_[i]) + Pixels(areas_[j]) + RectangleOverhead)
                    continue;
                areas_[i] = both;
                areas_.erase(areas_.begin() + long(j));
                joined = true;
            }
    }
    return areas_;
}
