/*
 * Describes each dialog box as constant data: one array of controls per dialog, and a table that
 * joins each array to its caption, size and placement. A caller asks for a dialog by id and reads
 * its controls through the span in the entry found. Nothing is built or changed at run time, so a
 * layout is altered by editing its array.
 */
#include "resources/dialog_templates.h"

#include <array>

namespace {
// Pictures give 0 for width and height because they appear at their bitmap's own size. The ABOUT
// button carries CommandCancel, the same command that Esc and the close box send.
constexpr DialogControlTemplate HelpControls[] = {
    {ControlPicture, 0, "", 54, 4, 0, 0, 122},
    {ControlButton, CommandOk, "OK", 10, 110, 50, 14, 0},
    {ControlButton, CommandCancel, "ABOUT", 142, 110, 50, 14, 0},
    {ControlTextView, HelpTextControl, "", 3, 21, 197, 87, 0},
};

constexpr DialogControlTemplate AboutControls[] = {
    {ControlGroupBox, 0, "", 4, 0, 179, 78, 0},
    {ControlButton, CommandOk, "OK", 69, 82, 50, 12, 0},
    {ControlCentredText, 0, "Game by the Zorvex team", 73, 38, 90, 8, 0},
    {ControlCentredText, 0, "July - October, 1999 year.", 74, 58, 87, 8, 0},
    {ControlPicture, 0, "", 8, 37, 0, 0, 115},
    {ControlCentredText, 0, "Home page: www.zorvex.example", 53, 68, 130, 8, 0},
    {ControlPicture, 0, "", 30, 7, 0, 0, 116},
    {ControlCentredText, 0, "Music by the Zorvex team", 69, 48, 98, 8, 0},
};

constexpr const char* PlaceNumbers[HighScoreRows] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Filled at compile time: 2 fixed controls, three blocks of ten at 2, 12 and 22, and the picture
// at 32 make 33. The block offsets and the array size assume ten rows, so they must change
// together with HighScoreRows.
constexpr std::array<DialogControlTemplate, 33> TopTenControls = [] {
    std::array<DialogControlTemplate, 33> controls{};
    controls[0] = {ControlGroupBox, 0, "", 10, 15, 165, 134, 0};
    controls[1] = {ControlButton, CommandOk, "OK", 67, 152, 50, 14, 0};
    for (int row = 0; row < HighScoreRows; ++row) {
        const int y = 26 + 12 * row;
        // The tenth place starts 3 units further left to make room for its two digits.
        controls[2 + row] = {ControlText, 0, PlaceNumbers[row], row == 9 ? 27 : 30, y, 8, 8, 0};
        // Names take ids 101 to 110, which overlap NameControl (108) and the Training Options
        // lists (110 to 112). Those controls stand in other dialogs, so an id is unique only
        // within its own dialog.
        controls[12 + row] = {ControlText, TopTenFirstName + row, "", 40, y, 82, 8, 0};
        controls[22 + row] = {ControlText, TopTenFirstScore + row, "", 130, y, 40, 8, 0};
    }
    controls[32] = {ControlPicture, 0, "", 30, 3, 0, 0, 120};
    return controls;
}();

// There is no cancel button, but the dialog has a close box, so it can still end with
// CommandCancel.
constexpr DialogControlTemplate NameEntryControls[] = {
    {ControlText, 0, "You have a high score.", 58, 24, 80, 8, 0},
    {ControlText, 0, "Please enter your name.", 56, 36, 90, 8, 0},
    {ControlEdit, NameControl, "", 46, 50, 93, 14, 0},
    {ControlButton, CommandOk, "OK", 68, 70, 50, 14, 0},
    {ControlPicture, 0, "", 40, 6, 0, 0, 123},
};

constexpr DialogControlTemplate ScoreOvertakenControls[] = {
    {ControlPicture, 0, "", 32, 3, 0, 0, 120},
    {ControlText, 0, "Other games saved better scores meanwhile:", 12, 26, 166, 8, 0},
    {ControlText, 0, "yours no longer enters the Top Ten.", 12, 38, 166, 8, 0},
    {ControlButton, CommandOk, "OK", 67, 54, 50, 14, 0},
};

constexpr DialogControlTemplate TrainingOptionsControls[] = {
    {ControlDefaultButton, CommandOk, "OK", 41, 106, 50, 14, 0},
    {ControlButton, CommandCancel, "CANCEL", 115, 106, 50, 14, 0},
    {ControlGroupBox, 0, "", 7, 17, 194, 85, 0},
    {ControlText, 0, "Number of Balls:", 29, 28, 70, 8, 0},
    {ControlText, 0, "Number of Bugs:", 124, 29, 71, 8, 0},
    {ControlText, 0, "Clear blocks per 1 ball:", 38, 77, 76, 8, 0},
    {ControlDropDownList, BallsList, "", 41, 41, 26, 60, 0},
    {ControlDropDownList, BugsList, "", 137, 41, 27, 70, 0},
    {ControlDropDownList, ClearBlocksList, "", 115, 75, 36, 78, 0},
    {ControlPicture, 0, "", 47, 5, 0, 0, 121},
};

// Laid out the way the desktop lays out a two-button question box.
constexpr DialogControlTemplate QuitQuestionControls[] = {
    {ControlQuestionIcon, 0, "", 7, 7, 21, 20, 0},
    {ControlText, 0, "Do You Want to Quit?", 37, 13, 90, 8, 0},
    {ControlDefaultButton, CommandYes, "&Yes", 15, 34, 50, 14, 0},
    {ControlButton, CommandNo, "&No", 69, 34, 50, 14, 0},
};

// Only About is placed relative to its owner, 20 units left of its left edge and 80 down; the
// centred dialogs leave x and y at 0.
constexpr DialogTemplate Templates[] = {
    {HelpDialog, "Help", 202, 130, true, 0, 0, true, HelpControls},
    {AboutDialog, "About", 187, 96, false, -20, 80, true, AboutControls},
    {TopTenDialog, "Top Ten", 185, 170, true, 0, 0, true, TopTenControls},
    {NameEntryDialog, "Top Ten", 185, 93, true, 0, 0, true, NameEntryControls},
    {ScoreOvertakenDialog, "Top Ten", 190, 72, true, 0, 0, true, ScoreOvertakenControls},
    {TrainingOptionsDialog, "Training Options", 208, 124, true, 0, 0, true, TrainingOptionsControls},
    {QuitQuestionDialog, "Quit", 134, 54, true, 0, 0, false, QuitQuestionControls},
};
}   // namespace

// The entry returned is static, so the pointer stays valid for the whole run.
const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate& dialog : Templates)
        if (dialog.id == id) return &dialog;
    return nullptr;
}
