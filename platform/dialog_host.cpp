/*
 * Finds a dialog's control by its id; the first match wins.
 */
#include "platform/dialog_host.h"

DialogHost* dialogHost = nullptr;

DialogControl* Dialog::control(int id) {
    for (DialogControl& control : controls)
        if (control.layout->id == id) return &control;
    return nullptr;
}
