/*
 * Runs the game's modal dialogs over a blanked screen. Each opener first hands the display over,
 * then blocks in RunDialog and reads any answer from the closed dialog it returns. Help, the top
 * ten and a declined quit go back to the menu here; the others leave the next screen to their
 * caller.
 */
#include "ui/dialogs.h"

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "gfx/display_device.h"
#include "platform/window.h"
#include "screens/menu_screen.h"
#include "ui/dialog_procedures.h"
#include "ui/modal_dialog.h"

namespace {
// Blanks both pages and gives the screen to the desktop's dialog colours.
void HandOverDisplay() {
    if (!displayDevice) return;
    displayDevice->clearSurface(0);
    displayDevice->flip();
    // The flip swapped the pages, so this second clear reaches the other one.
    displayDevice->clearSurface(0);
    displayDevice->flipToGdi();
    displayDevice->applyStoredPalette(SystemPaletteSlot);
}

void ShowFromMenu(int templateId, DialogProcedure procedure) {
    HandOverDisplay();
    PlaySoundEffect(SoundMenuChoice, CentreColumn);
    RunDialog(templateId, procedure);
    PlaySoundEffect(SoundBackToMenu, CentreColumn);
    ShowMenuScreen();
}
}   // namespace

void ShowHelp() { ShowFromMenu(HelpDialog, HelpProcedure); }

void ShowTopTen() { ShowFromMenu(TopTenDialog, TopTenProcedure); }

std::optional<TrainingOptions> ShowTrainingOptions() {
    HandOverDisplay();
    const Dialog closed = RunDialog(TrainingOptionsDialog, TrainingOptionsProcedure);
    if (closed.result != CommandOk) return std::nullopt;
    // The stored choices are passed by value, so they stay unchanged until the caller keeps the
    // result.
    return TrainingChoices(closed, trainingOptions);
}

std::string ShowNameEntry() {
    HandOverDisplay();
    PlaySoundEffect(SoundMenuChoice, CentreColumn);
    // The result needs no check, as NameEntryProcedure ends the dialog only with OK.
    return EnteredName(RunDialog(NameEntryDialog, NameEntryProcedure));
}

void ShowScoreOvertaken() {
    HandOverDisplay();
    PlaySoundEffect(SoundMenuChoice, CentreColumn);
    RunDialog(ScoreOvertakenDialog, ScoreOvertakenProcedure);
}

void ConfirmQuit() {
    HandOverDisplay();
    if (RunDialog(QuitQuestionDialog, QuitQuestionProcedure).result == CommandYes) {
        if (gameWindow) gameWindow->postCloseRequest();
        StopMusic();
    } else {
        // Replaces the system palette that HandOverDisplay applied.
        if (displayDevice) displayDevice->applyStoredPalette(GamePaletteSlot);
        ShowMenuScreen();
    }
}
