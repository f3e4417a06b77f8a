/*
 * Closes a dialog at once with the command its scripted answer stands for. The layout id picks the
 * answering function, which takes the front answer off its queue, sets the dialog's controls where
 * the answer calls for it and returns the command to send.
 */
#include "doubles/headless_dialog_host.h"

#include "doubles/scripted_dialogs.h"

namespace {
void Select(Dialog& dialog, int listId, int index) {
    if (DialogControl* list = dialog.control(listId)) list->selected = index;
}

int AnswerTrainingOptions(Dialog& dialog) {
    if (scriptedDialogs.training.empty()) return CommandOk;
    const TrainingAnswer answer = scriptedDialogs.training.front();
    scriptedDialogs.training.pop_front();
    // A cancelled answer is used up too, but its choices never reach the lists.
    if (!answer.ok) return CommandCancel;
    Select(dialog, BallsList, answer.ballsChoice);
    Select(dialog, BugsList, answer.bugsChoice);
    Select(dialog, ClearBlocksList, answer.clearBlocksChoice);
    return CommandOk;
}

int AnswerNameEntry(Dialog& dialog) {
    DialogControl* edit = dialog.control(NameControl);
    if (edit && !scriptedDialogs.names.empty()) edit->text = scriptedDialogs.names.front();
    // The name leaves the queue even when the dialog has no name control, so later names keep
    // their turn.
    if (!scriptedDialogs.names.empty()) scriptedDialogs.names.pop_front();
    return CommandOk;
}

int AnswerQuitQuestion() {
    if (scriptedDialogs.quitAnswers.empty()) return CommandYes;
    const bool yes = scriptedDialogs.quitAnswers.front();
    scriptedDialogs.quitAnswers.pop_front();
    return yes ? CommandYes : CommandNo;
}
}   // namespace

void HeadlessDialogHost::runModal(Dialog& dialog) {
    switch (dialog.layout->id) {
    case TrainingOptionsDialog: dialog.command(AnswerTrainingOptions(dialog)); break;
    case NameEntryDialog: dialog.command(AnswerNameEntry(dialog)); break;
    case QuitQuestionDialog: dialog.command(AnswerQuitQuestion()); break;
    default: dialog.command(CommandOk); break;
    }
    // A procedure that ignored its answer would otherwise never return.
    dialog.ended = true;
}
