/*
 * Creates a dialog's controls before its procedure initialises them, and only then needs a host.
 */
#include "ui/modal_dialog.h"

#include "core/fatal_exit.h"

Dialog RunDialog(int templateId, DialogProcedure procedure) {
    Dialog dialog;
    dialog.layout = FindDialogTemplate(templateId);
    // When no template is found, the caller gets a null layout and the procedure never runs.
    if (!dialog.layout) return dialog;
    dialog.procedure = procedure;
    for (const DialogControlTemplate& layout : dialog.layout->controls)
        dialog.controls.push_back(DialogControl{&layout, layout.text, {}, -1});
    procedure(dialog, MessageInitDialog, 0);
    if (!dialogHost) ExitFatally("a dialog opened with no host to show it on");
    dialogHost->runModal(dialog);
    return dialog;
}
