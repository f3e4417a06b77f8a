#pragma once
#include <string>
#include <vector>

#include "resources/dialog_templates.h"

// An open dialog box: its template, what its controls hold now, and the
// procedure that answers its initialisation and its commands.

struct DialogControl {
    const DialogControlTemplate* layout;
    std::string text;                 // UTF-8: label, edit contents, help text
    std::vector<std::string> items;   // drop-down lists
    int selected = -1;                // drop-down lists: the chosen item, -1 for none
};

struct Dialog;
enum DialogMessage { MessageInitDialog, MessageCommand };
// Answers one message; `command` is the button id of MessageCommand.
using DialogProcedure = bool (*)(Dialog& dialog, DialogMessage message, int command);

struct Dialog {
    const DialogTemplate* layout = nullptr;
    DialogProcedure procedure = nullptr;
    std::vector<DialogControl> controls;   // in template order
    bool ended = false;
    int result = 0;

    // nullptr when the dialog has no control of that id.
    DialogControl* control(int id);
    void end(int withResult) {
        ended = true;
        result = withResult;
    }
    void command(int id) { procedure(*this, MessageCommand, id); }
};

// Runs dialogs modally: shows `dialog` over the blanked game screen and feeds
// its commands to its procedure until the procedure ends it. No game frame runs
// meanwhile. A dialog opened from a procedure shows over its owner.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual void runModal(Dialog& dialog) = 0;
};

// The host the game's dialogs use, one of the devices of the program's run:
// shown on the display, or answered without one.
extern DialogHost* dialogHost;
