#pragma once

// The parts of a vertical scroll bar as the desktop draws it, in window
// pixels: an arrow button at each end, as long as the bar is wide (a third of
// the bar each when it is shorter than three of them), and between them the
// track, in which the thumb's length and place show what part of the whole
// is in view (8 pixels long at least, times the scale).
struct ScrollBarLayout {
    float upBottom;                // the up arrow runs from the bar's top to here
    float downTop;                 // the down arrow from here to the bar's bottom
    float thumbTop, thumbBottom;   // the thumb, inside the track
};

// `first`, `shown` and `total` in any one unit: the first line (or item) in
// view, how many are in view, how many there are.
ScrollBarLayout LayScrollBar(float top, float bottom, float width, float first, float shown, float total, float scale);

// Where a click in the bar takes the view: -1 or 1 for a line up or down
// (the arrows), -2 or 2 for a page (the track above or below the thumb), 0
// on the thumb.
int ScrollBarStep(const ScrollBarLayout& bar, float y);
