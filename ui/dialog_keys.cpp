/*
 * Turns key presses into changes of a dialog's keyboard state: focus, open list, scroll positions
 * and the command to send. open puts the focus on the first control that takes it; press then
 * handles one key at a time, dropping held button keys first, then trying the fixed keys, the
 * movement keys and last the letters. A pressed button only leaves its id in keyboard.command;
 * nothing here ends the dialog. Focus and open list are indices into dialog.controls, -1 for none.
 */
#include "ui/dialog_keys.h"

#include <algorithm>
#include <cctype>

#include "dialog_layout/drop_list_layout.h"
#include "platform/keys.h"

namespace {
bool IsTabStop(DialogControlKind kind) {
    return kind == ControlButton || kind == ControlDefaultButton || kind == ControlEdit || kind == ControlTextView ||
           kind == ControlDropDownList;
}
bool IsButton(DialogControlKind kind) { return kind == ControlButton || kind == ControlDefaultButton; }
bool IsLetter(int key) { return key >= VkA && key <= VkZ; }

// Keys that press a button, which a held key must not press again.
bool PressesAButton(int key) { return key == VkReturn || key == VkEscape || key == VkSpace || IsLetter(key); }

// The letter after "&" in a button's text, as its key; VkNone for none.
int MnemonicKey(const char* text) {
    // Upper-cased to compare with the letter keys, so "&Yes" and "&yes" both answer to Y. The cast
    // matters because toupper is undefined for negative char values.
    for (const char* c = text; *c; ++c)
        if (*c == '&' && c[1] && c[1] != '&') return std::toupper(static_cast<unsigned char>(c[1]));
    return VkNone;
}

void MoveFocus(const Dialog& dialog, DialogKeyboard& keyboard, int step) {
    const int count = static_cast<int>(dialog.controls.size());
    // One full round at most, so without a tab stop the focus stays as it was, and an empty dialog
    // never divides by zero.
    for (int tries = 0, at = keyboard.focus; tries < count; ++tries) {
        // Adding count keeps the remainder from going negative: with 5 controls, a step of -1 from
        // 0 gives (0 - 1 + 5) % 5 = 4.
        at = (at + step + count) % count;
        if (IsTabStop(dialog.controls[at].layout->kind)) {
            keyboard.focus = at;
            return;
        }
    }
}

// The dropped list shows its chosen item, scrolled as little as it takes.
void KeepChoiceInView(const DialogControl& list, DialogKeyboard& keyboard) {
    const int items = static_cast<int>(list.items.size());
    const int rows = DropListRows(list.layout->height, items);
    // With 5 rows and item 7 chosen, a top of 0 is clamped to 3..7 and becomes 3, putting the
    // choice on the last row. The range is valid only with at least one row.
    if (list.selected >= 0) keyboard.listTop = std::clamp(keyboard.listTop, list.selected - rows + 1, list.selected);
    keyboard.listTop = std::clamp(keyboard.listTop, 0, std::max(0, items - rows));
}

void DropOrClose(const Dialog& dialog, DialogKeyboard& keyboard) {
    if (keyboard.openList >= 0) {
        keyboard.openList = -1;
        return;
    }
    keyboard.openList = keyboard.focus;
    const DialogControl& list = dialog.controls[keyboard.focus];
    // Tries the choice as the top row; near the end of the list KeepChoiceInView pulls it back, so
    // 8 items, 5 rows and choice 6 give a top of 3.
    keyboard.listTop = std::max(0, list.selected);
    KeepChoiceInView(list, keyboard);
}

bool MovesInAList(int key) {
    return key == VkUp || key == VkDown || key == VkLeft || key == VkRight || key == VkHome || key == VkEnd ||
           key == VkPageUp || key == VkPageDown;
}
bool MovesForward(int key) { return key == VkDown || key == VkRight || key == VkEnd || key == VkPageDown; }

void ChooseInList(DialogKeyboard& keyboard, DialogControl& list, int key) {
    const int items = static_cast<int>(list.items.size());
    if (items == 0) return;
    const int step = MovesForward(key) ? 1 : -1;
    if (key == VkHome || key == VkEnd) {
        list.selected = step > 0 ? items - 1 : 0;
    } else {
        // A page is the dropped list's rows less one, so one item stays in view.
        const bool page = key == VkPageUp || key == VkPageDown;
        const int distance = page ? std::max(1, DropListRows(list.layout->height, items) - 1) : 1;
        // From no choice (-1), a single step either way lands on item 0: -1 + 1 is 0, and -2 is
        // clamped up to it.
        list.selected = std::clamp(list.selected + step * distance, 0, items - 1);
    }
    if (keyboard.openList == keyboard.focus) KeepChoiceInView(list, keyboard);
}

// Lines a text view scrolls for a key: one, a page, or all the way.
float ViewScroll(int key) {
    const float direction = MovesForward(key) ? 1.f : -1.f;
    // The text's length is not known here, so all the way is a million lines.
    if (key == VkHome || key == VkEnd) return direction * 1e6f;
    if (key == VkPageUp || key == VkPageDown) return direction * TextViewPageLines;
    return direction;
}

bool PressMnemonic(const Dialog& dialog, DialogKeyboard& keyboard, int key) {
    for (const DialogControl& control : dialog.controls)
        if (IsButton(control.layout->kind) && MnemonicKey(control.layout->text) == key) {
            keyboard.command = control.layout->id;
            return true;
        }
    return false;
}
}   // namespace

void DesktopDialogKeys::open(const Dialog& dialog, DialogKeyboard& keyboard) const {
    keyboard.focus = -1;
    MoveFocus(dialog, keyboard, 1);
}

int DesktopDialogKeys::defaultCommand(const Dialog& dialog, const DialogKeyboard& keyboard) const {
    if (keyboard.focus >= 0 && IsButton(dialog.controls[keyboard.focus].layout->kind))
        return dialog.controls[keyboard.focus].layout->id;
    for (const DialogControl& control : dialog.controls)
        if (control.layout->kind == ControlDefaultButton) return control.layout->id;
    return CommandOk;
}

bool DesktopDialogKeys::press(Dialog& dialog, DialogKeyboard& keyboard, DialogKeyPress key) const {
    // A long Enter must not run on into the next dialog.
    if (key.repeat && PressesAButton(key.key)) return true;
    DialogControl* focused = keyboard.focus >= 0 ? &dialog.controls[keyboard.focus] : nullptr;
    // ControlText stands in when nothing has the focus; it matches none of the kinds tested below,
    // so `focused` is not used while null.
    const DialogControlKind kind = focused ? focused->layout->kind : ControlText;
    const bool listOpen = keyboard.openList >= 0;
    switch (key.key) {
    case VkTab:
        // Closed before the focus moves, since ChooseInList scrolls the open list only while it is
        // the focused one.
        keyboard.openList = -1;
        MoveFocus(dialog, keyboard, key.shift ? -1 : 1);
        return true;
    case VkReturn:
    case VkEscape:
        if (listOpen)
            keyboard.openList = -1;
        else
            keyboard.command = key.key == VkReturn ? defaultCommand(dialog, keyboard) : CommandCancel;
        return true;
    case VkSpace:
        if (!IsButton(kind)) return false;
        keyboard.command = focused->layout->id;
        return true;
    case VkF4:
        if (kind == ControlDropDownList) DropOrClose(dialog, keyboard);
        return true;
    default: break;
    }
    if (MovesInAList(key.key)) {
        if (kind == ControlDropDownList) {
            if (key.alt && (key.key == VkUp || key.key == VkDown))
                DropOrClose(dialog, keyboard);
            else
                ChooseInList(keyboard, *focused, key.key);
            return true;
        }
        if (kind == ControlTextView) {
            keyboard.viewScroll += ViewScroll(key.key);
            return true;
        }
        // Left, right, Home and End move the caret of an edit field.
        return kind != ControlEdit || key.key == VkUp || key.key == VkDown || key.key == VkPageUp ||
               key.key == VkPageDown;
    }
    // A plain letter in an edit field is text, not a mnemonic, so it is reported as not handled.
    if (!IsLetter(key.key) || (kind == ControlEdit && !key.alt)) return false;
    return PressMnemonic(dialog, keyboard, key.key);
}
