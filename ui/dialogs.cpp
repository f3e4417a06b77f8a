// Placeholder dialogs: Training Options confirms the stored choices, the quit question says Yes.
#include "ui/dialogs.h"

#include "app/shell.h"
#include "audio/music_player.h"
#include "game/game_state.h"

void ShowHelp() {}
void ShowTopTen() {}
void ShowTrainingOptions() { appFlags.trainingConfirmed = 1; }
void ConfirmQuit() {
    PostCloseRequest();
    StopMusic();
}
