#pragma once
#include <span>

// The dialog boxes built into the program, laid out in dialog units (a
// quarter of the dialog font's average character width across, an eighth of
// its height down). Controls stand in tab order.

enum DialogControlKind {
    ControlButton,
    ControlDefaultButton,
    ControlText,          // static text, left aligned
    ControlCentredText,   // static text, centred across its rectangle
    ControlGroupBox,
    ControlPicture,    // a built-in bitmap at its own pixel size
    ControlEdit,       // one line, scrolls sideways
    ControlTextView,   // several lines, read-only, wraps words, vertical scroll bar
    ControlDropDownList,
    ControlQuestionIcon,   // the message box's question mark
};

struct DialogControlTemplate {
    DialogControlKind kind;
    int id;             // 0 for controls the procedures never address
    const char* text;   // caption, label or initial text
    int x, y, width, height;
    int pictureId;   // for pictures: the bitmap's resource number
};

struct DialogTemplate {
    int id;
    const char* caption;
    int width, height;
    bool centred;   // else placed at (x, y) from the top left of its owner
    int x, y;
    bool closeBox;
    std::span<const DialogControlTemplate> controls;
};

enum DialogId {
    QuitQuestionDialog = 0,   // the message box; not a numbered resource
    HelpDialog = 106,
    NameEntryDialog = 107,
    TopTenDialog = 109,
    TrainingOptionsDialog = 113,
    AboutDialog = 114,
    ScoreOvertakenDialog = 118,   // in the name entry's place when other games' scores came first
};

// Commands: the buttons' ids; Esc and the close box send CommandCancel.
enum DialogCommand { CommandOk = 1, CommandCancel = 2, CommandYes = 6, CommandNo = 7 };

// Control ids the procedures address.
enum DialogControlId {
    HelpTextControl = 100,
    TopTenFirstName = 101,    // 101..110, places 1..10
    TopTenFirstScore = 201,   // 201..210
    NameControl = 108,
    ClearBlocksList = 110,
    BallsList = 111,
    BugsList = 112,
};

constexpr int HighScoreRows = 10;

// Returns nullptr for an unknown id.
const DialogTemplate* FindDialogTemplate(int id);

// The text of the Help dialog: lines joined by "\r\n", none after the last.
extern const char* const HelpText;
