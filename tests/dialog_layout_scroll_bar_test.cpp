#include <gtest/gtest.h>

#include "dialog_layout/scroll_bar_layout.h"

namespace {

// A bar from 0 to 116 pixels, 16 wide: arrows of 16 at each end, a track of 84.
TEST(ScrollBarLayout, TheThumbShowsWhatPartIsInView) {
    struct Case {
        float first, shown, total, scale;
        float thumbTop, thumbBottom;
    };
    const Case cases[] = {
        {0, 21, 84, 1, 16, 37},     // a quarter in view, at the top
        {63, 21, 84, 1, 79, 100},   // at the end: the thumb meets the down arrow
        {21, 21, 84, 1, 37, 58},    // a quarter of the way
        {0, 1, 84, 1, 16, 24},      // never shorter than 8 pixels
        {83, 1, 84, 2, 84, 100},    // 8 pixels times the scale
        {0, 84, 84, 1, 16, 100},    // all in view: the thumb fills the track
        {90, 21, 84, 1, 79, 100},   // past the end, as far as the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << " shown " << c.shown << " of " << c.total);
        const ScrollBarLayout bar = LayScrollBar(0, 116, 16, c.first, c.shown, c.total, c.scale);
        EXPECT_EQ(bar.upBottom, 16);
        EXPECT_EQ(bar.downTop, 100);
        EXPECT_FLOAT_EQ(bar.thumbTop, c.thumbTop);
        EXPECT_FLOAT_EQ(bar.thumbBottom, c.thumbBottom);
    }
    const ScrollBarLayout shortBar = LayScrollBar(10, 40, 16, 0, 1, 2, 1);
    EXPECT_EQ(shortBar.upBottom, 20) << "a bar shorter than three arrows gives each a third";
    EXPECT_EQ(shortBar.downTop, 30);
}

TEST(ScrollBarLayout, AClickStepsByTheArrowsAndPagesByTheTrack) {
    const ScrollBarLayout bar = LayScrollBar(0, 116, 16, 21, 21, 84, 1);   // thumb from 37 to 58
    struct Case {
        float y;
        int step;
    };
    const Case cases[] = {{0, -1}, {15, -1}, {16, -2}, {36, -2}, {37, 0},
                          {57, 0}, {58, 2},  {99, 2},  {100, 1}, {115, 1}};
    for (const Case& c : cases) EXPECT_EQ(ScrollBarStep(bar, c.y), c.step) << "at " << c.y;
}

}   // namespace
