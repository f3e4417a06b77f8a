#include "dialog_layout/drop_list_layout.h"

#include <algorithm>
#include <cmath>

DropListLayout LayDropList(float left, float fieldTop, float width, float unscaledHeight, int items,
                           const DropListMetrics& m, float scale) {
    DropListLayout list{};
    const float space = unscaledHeight - m.fieldHeight - 2 * m.border;
    list.rows = std::clamp(static_cast<int>(space / m.itemHeight), 1, std::max(items, 1));
    list.scrolls = items > list.rows;
    list.left = left;
    list.top = fieldTop + m.fieldHeight * scale;
    list.right = left + width;
    list.bottom = list.top + (static_cast<float>(list.rows) * m.itemHeight + 2 * m.border) * scale;
    list.itemsRight = list.right - (m.border + (list.scrolls ? m.scrollWidth : 0)) * scale;
    return list;
}

float DropListPixelHeight(int templateHeight) {
    return std::round(static_cast<float>(templateHeight * DialogDropListMetrics.itemHeight) / 8);
}

int DropListRows(int templateHeight, int items) {
    return LayDropList(0, 0, 0, DropListPixelHeight(templateHeight), items, DialogDropListMetrics, 1).rows;
}
