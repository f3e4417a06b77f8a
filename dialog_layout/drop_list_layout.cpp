/*
 * Counts the rows in unscaled pixels first, then places the list with the caller's scaled metrics.
 */
#include "dialog_layout/drop_list_layout.h"

#include <algorithm>
#include <cmath>

// A template height of 60 gives 97.5, rounded to 98; less field and borders 75 remain, so 5 rows
// of 13. An empty list still gets one row.
int DropListRows(int templateHeight, int items) {
    // A dialog unit down is an eighth of the font's line.
    const DropListMetrics& m = DialogDropListMetrics;
    const float height = std::round(static_cast<float>(templateHeight) * m.itemHeight / 8);
    const float space = height - m.fieldHeight - 2 * m.border;
    return std::clamp(static_cast<int>(space / m.itemHeight), 1, std::max(items, 1));
}

DropListLayout LayDropList(float left, float fieldTop, float width, int templateHeight, int items,
                           const DropListMetrics& m) {
    DropListLayout list{};
    list.rows = DropListRows(templateHeight, items);
    list.scrolls = items > list.rows;
    list.left = left;
    list.top = fieldTop + m.fieldHeight;
    list.right = left + width;
    list.bottom = list.top + static_cast<float>(list.rows) * m.itemHeight + 2 * m.border;
    list.itemsRight = list.right - m.border - (list.scrolls ? m.scrollWidth : 0);
    return list;
}
