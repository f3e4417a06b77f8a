#pragma once
#include "platform/dialog_host.h"

// Answers dialogs without showing them, from `scriptedDialogs`
// (doubles/scripted_dialogs.h): Training Options, the name entry and the quit
// question take the first answer queued for them; everything else presses OK.
class HeadlessDialogHost : public DialogHost {
public:
    void runModal(Dialog& dialog) override;
};
