#pragma once
#include "platform/dialog_keys.h"

// The game's dialogs take the keys as the desktop's dialog boxes do: Tab and
// Shift+Tab walk the controls in template order; Enter presses the focused
// button, else the default one, else OK; Esc sends CANCEL; Space presses the
// focused button; a button's underlined letter presses it (with Alt in an edit
// field). In a drop-down list the arrows, Home, End and the page keys choose,
// F4 and Alt+Up or Down drop it or close it, and Enter and Esc close it; the
// dropped list keeps the chosen item in view. The arrows and the page keys
// scroll a text view. A held key walks on, but presses no button again.
class DesktopDialogKeys final : public DialogKeys {
public:
    void open(const Dialog& dialog, DialogKeyboard& keyboard) const override;
    bool press(Dialog& dialog, DialogKeyboard& keyboard, DialogKeyPress key) const override;
    int defaultCommand(const Dialog& dialog, const DialogKeyboard& keyboard) const override;
};
