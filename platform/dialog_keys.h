#pragma once
#include "platform/dialog_host.h"

// Where the keyboard stands in an open dialog: the host draws from it and
// hands it the keys, and what a key does to it is decided above the platform.
struct DialogKeyboard {
    int focus = -1;         // control with the keyboard focus, -1 for none
    int openList = -1;      // drop-down list showing its items, -1 for none
    int listTop = 0;        // first item the open list shows
    float viewScroll = 0;   // lines the text view is to scroll by; the host applies it and clears it
    int command = 0;        // the command to send the dialog's procedure, 0 for none
};

// The lines a text view scrolls by a page, from the keyboard or a click on its scroll bar's track.
constexpr int TextViewPageLines = 6;

// A key pressed in a dialog, as the game's key code.
struct DialogKeyPress {
    int key;   // VirtualKey
    bool shift = false, alt = false;
    bool repeat = false;   // the key is held down
};

// The keys of a dialog: the tab order, the default button, Esc, mnemonics and
// the dropped list's keys.
class DialogKeys {
public:
    virtual ~DialogKeys() = default;
    // Puts the focus on the dialog's first control that takes it.
    virtual void open(const Dialog& dialog, DialogKeyboard& keyboard) const = 0;
    // False when the key is not the dialog's but the focused edit field's.
    virtual bool press(Dialog& dialog, DialogKeyboard& keyboard, DialogKeyPress key) const = 0;
    // The button Enter presses now.
    virtual int defaultCommand(const Dialog& dialog, const DialogKeyboard& keyboard) const = 0;
};
