#pragma once

// Where the list of a drop-down list control lies when it is dropped, as the
// desktop lays it out: the control's height in its template holds the selection
// field and the list under it. The list shows as many whole items as fit (at
// least one, and all of them when they fit), inside a border, and only when
// some items do not fit does a scroll bar take its place inside that border.
// The desktop counts the items in unscaled pixels of the dialogs' 13-pixel
// font; a window scaled N times shows the same list N times larger, never one
// item fewer for rounding.
struct DropListMetrics {
    float fieldHeight, itemHeight, border, scrollWidth;
};

// The dialogs' lists in unscaled pixels.
constexpr DropListMetrics DialogDropListMetrics{21, 13, 1, 16};

// How many items the list of that template height (in dialog units) shows dropped.
int DropListRows(int templateHeight, int items);

struct DropListLayout {
    int rows;
    bool scrolls;
    float left, top, right, bottom;   // the list, border included (right and bottom exclusive)
    float itemsRight;                 // where the items end; the scroll bar, if any, runs from here to the border
};

// `left`, `fieldTop` and `width` place the control in window pixels, and
// `metrics` are the parts' sizes there.
DropListLayout LayDropList(float left, float fieldTop, float width, int templateHeight, int items,
                           const DropListMetrics& metrics);
