#include <gtest/gtest.h>

#include <cmath>

#include "dialog_layout/drop_list_layout.h"
#include "resources/dialog_templates.h"

namespace {

// The Training Options lists, dropped as the desktop drops them with the
// dialogs' 13-pixel font: a dialog unit is an eighth of the font's height down,
// the selection field is the font's height and 8 pixels, each item the font's
// height, and a window scaled N times shows all of it N times larger.
TEST(DropListLayout, TheTrainingOptionsListsDropToTheirTemplatesHeights) {
    const DialogTemplate* dialog = FindDialogTemplate(TrainingOptionsDialog);
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int list, items;
        int rows;
        bool scrolls;
    };
    const Case cases[] = {{ClearBlocksList, 8, 8, false}, {BallsList, 8, 5, true}, {BugsList, 9, 7, true}};
    for (int scale : {1, 2, 3})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "list " << c.list << " at scale " << scale);
            const DialogControlTemplate* control = nullptr;
            for (const DialogControlTemplate& each : dialog->controls)
                if (each.id == c.list) control = &each;
            ASSERT_NE(control, nullptr);
            const float s = float(scale), height = std::round(float(control->height) * 13 / 8);
            const DropListMetrics metrics{21 * s, 13 * s, s, 16 * s};
            const DropListLayout list = LayDropList(100, 50, 60 * s, control->height, c.items, metrics);
            EXPECT_EQ(list.rows, c.rows);
            EXPECT_EQ(list.scrolls, c.scrolls);
            EXPECT_EQ(list.top, 50 + 21 * s) << "the list hangs right under the field";
            EXPECT_EQ(list.bottom, list.top + (float(c.rows) * 13 + 2) * s) << "whole items inside the border";
            EXPECT_LE(list.bottom, 50 + height * s) << "the list reaches past the control's template height";
            // The items, and the scroll bar when there is one, stay inside the right border.
            EXPECT_EQ(list.itemsRight + (c.scrolls ? 16 * s : 0), list.right - s);
        }
}

TEST(DropListLayout, ATemplateTooShortForAnItemStillShowsOne) {
    const DropListLayout list = LayDropList(0, 0, 40, 12, 8, DialogDropListMetrics);   // 20 pixels
    EXPECT_EQ(list.rows, 1);
    EXPECT_TRUE(list.scrolls);
    const DropListLayout empty = LayDropList(0, 0, 40, 78, 0, DialogDropListMetrics);
    EXPECT_EQ(empty.rows, 1) << "an empty list keeps one blank row";
    EXPECT_FALSE(empty.scrolls);
}

}   // namespace
