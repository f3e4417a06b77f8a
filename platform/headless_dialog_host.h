#pragma once
#include "platform/dialog_host.h"

// Answers dialogs without showing them, from `scriptedDialogs`
// (platform/scripted_dialogs.h): Training Options and the name entry take the
// first answer queued for them; everything else presses OK (Yes for the quit
// question).
class HeadlessDialogHost : public DialogHost {
public:
    void runModal(Dialog& dialog) override;
};
