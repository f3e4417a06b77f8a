/*
 * Computes a bar's geometry, against which clicks are then tested from the ends inwards.
 */
#include "dialog_layout/scroll_bar_layout.h"

#include <algorithm>

ScrollBarLayout LayScrollBar(float top, float bottom, float width, float first, float shown, float total, float scale) {
    ScrollBarLayout bar{};
    const float arrow = std::min(width, (bottom - top) / 3);
    bar.upBottom = top + arrow;
    bar.downTop = bottom - arrow;
    const float track = bar.downTop - bar.upBottom;
    const float thumb = std::min(track, std::max(8 * scale, total > 0 ? track * shown / total : track));
    const float hidden = std::max(1.f, total - shown);
    bar.thumbTop = bar.upBottom + (track - thumb) * std::clamp(first, 0.f, hidden) / hidden;
    bar.thumbBottom = bar.thumbTop + thumb;
    return bar;
}

int ScrollBarStep(const ScrollBarLayout& bar, float y) {
    if (y < bar.upBottom) return -1;
    if (y >= bar.downTop) return 1;
    if (y < bar.thumbTop) return -2;
    if (y >= bar.thumbBottom) return 2;
    return 0;
}
