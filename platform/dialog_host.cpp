#include "platform/dialog_host.h"

#include "platform/headless_dialog_host.h"

DialogHost* dialogHost = nullptr;

DialogControl* Dialog::control(int id) {
    for (DialogControl& control : controls)
        if (control.layout->id == id) return &control;
    return nullptr;
}

DialogHost& ActiveDialogHost() {
    static HeadlessDialogHost headless;
    return dialogHost ? *dialogHost : headless;
}
