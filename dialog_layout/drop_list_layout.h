#pragma once

// Where the list of a drop-down list control lies when it is dropped, as the
// desktop lays it out: the control's height in its template holds the selection
// field and the list under it. The list shows as many whole items as fit (at
// least one, and all of them when they fit), inside a border, and only when
// some items do not fit does a scroll bar take its place inside that border.
// The desktop counts the items in unscaled pixels; a window scaled N times
// shows the same list N times larger, never one item fewer for rounding.
struct DropListMetrics {
    float fieldHeight, itemHeight, border, scrollWidth;   // unscaled pixels
};

struct DropListLayout {
    int rows;
    bool scrolls;
    float left, top, right, bottom;   // the list, border included (right and bottom exclusive)
    float itemsRight;                 // where the items end; the scroll bar, if any, runs from here to the border
};

// `left`, `fieldTop` and `width` place the control in window pixels;
// `unscaledHeight` is its template height in unscaled pixels.
DropListLayout LayDropList(float left, float fieldTop, float width, float unscaledHeight, int items,
                           const DropListMetrics& metrics, float scale);

// The dialogs' lists as their 13-pixel font lays them out, in unscaled pixels.
constexpr DropListMetrics DialogDropListMetrics{21, 13, 1, 16};
// A dialog unit down is an eighth of the font's line: a control's template height in unscaled pixels.
float DropListPixelHeight(int templateHeight);
// How many items a dialog's list of that template height shows when dropped.
int DropListRows(int templateHeight, int items);
