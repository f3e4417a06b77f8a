#include "ui/dialog_procedures.h"

#include <string>

#include "core/game_state.h"
#include "ui/code_page.h"
#include "ui/high_scores.h"
#include "ui/modal_dialog.h"

namespace {
// The lists keep the order given here; the balls and bugs lists are sorted
// by the desktop, which leaves these items where they are.
const char* const ClearBlocksItems[] = {" 130", " 120", " 110", " 100", "  90", "  80", "  70", "  60"};
const char* const BallsItems[] = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"};
const char* const BugsItems[] = {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"};

template <std::size_t N>
void FillList(Dialog& dialog, int id, const char* const (&items)[N], int32_t selected) {
    DialogControl* list = dialog.control(id);
    if (!list) return;
    list->items.assign(items, items + N);
    list->selected = selected >= 0 && selected < static_cast<int32_t>(N) ? selected : -1;
}

const DialogControl* FindControl(const Dialog& dialog, int id) {
    for (const DialogControl& control : dialog.controls)
        if (control.layout->id == id) return &control;
    return nullptr;
}

// A list with nothing chosen leaves the choice as it was shown.
void TakeChoice(const Dialog& dialog, int id, int32_t& choice) {
    const DialogControl* list = FindControl(dialog, id);
    if (list && list->selected >= 0) choice = list->selected;
}

void SetText(Dialog& dialog, int id, std::string text) {
    if (DialogControl* control = dialog.control(id)) control->text = std::move(text);
}

// The dialogs whose only way out is OK (Esc and the close box do nothing).
bool CloseOnOk(Dialog& dialog, DialogMessage message, int command) {
    if (message == MessageCommand && command == CommandOk) dialog.end(CommandOk);
    return true;
}
}   // namespace

bool HelpProcedure(Dialog& dialog, DialogMessage message, int command) {
    if (message == MessageInitDialog) {
        SetText(dialog, HelpTextControl, HelpText);
    } else if (command == CommandOk) {
        dialog.end(CommandOk);
    } else if (command == CommandCancel) {
        // ABOUT shares its id with Esc and the close box, so they open About too.
        RunDialog(AboutDialog, AboutProcedure);
    }
    return true;
}

bool AboutProcedure(Dialog& dialog, DialogMessage message, int command) { return CloseOnOk(dialog, message, command); }

bool TopTenProcedure(Dialog& dialog, DialogMessage message, int command) {
    if (message == MessageInitDialog) {
        for (int place = 0; place < HighScorePlaces; ++place) {
            const HighScoreEntry& entry = highScoreTable.entries[place];
            SetText(dialog, TopTenFirstName + place, Windows1252ToUtf8(entry.playerName));
            SetText(dialog, TopTenFirstScore + place, std::to_string(entry.finalScore));
        }
    }
    return CloseOnOk(dialog, message, command);
}

bool NameEntryProcedure(Dialog& dialog, DialogMessage message, int command) {
    return CloseOnOk(dialog, message, command);
}

bool ScoreOvertakenProcedure(Dialog& dialog, DialogMessage message, int command) {
    return CloseOnOk(dialog, message, command);
}

bool TrainingOptionsProcedure(Dialog& dialog, DialogMessage message, int command) {
    if (message == MessageInitDialog) {
        FillList(dialog, ClearBlocksList, ClearBlocksItems, trainingOptions.clearBlocksChoice);
        FillList(dialog, BallsList, BallsItems, trainingOptions.ballsChoice);
        FillList(dialog, BugsList, BugsItems, trainingOptions.bugsChoice);
    } else if (command == CommandOk || command == CommandCancel) {
        dialog.end(command);
    }
    return true;
}

TrainingOptions TrainingChoices(const Dialog& closed, TrainingOptions shown) {
    TakeChoice(closed, BallsList, shown.ballsChoice);
    TakeChoice(closed, ClearBlocksList, shown.clearBlocksChoice);
    TakeChoice(closed, BugsList, shown.bugsChoice);
    return shown;
}

std::string EnteredName(const Dialog& closed) {
    const DialogControl* edit = FindControl(closed, NameControl);
    // One byte per character in the file's code page, so the cut never splits one.
    return Utf8ToWindows1252(edit ? edit->text : std::string()).substr(0, MaxEnteredNameLength);
}

bool QuitQuestionProcedure(Dialog& dialog, DialogMessage message, int command) {
    if (message == MessageCommand && (command == CommandYes || command == CommandNo)) dialog.end(command);
    return true;
}
