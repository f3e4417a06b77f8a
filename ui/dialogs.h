#pragma once
#include <optional>
#include <string>

#include "core/game_state.h"

// The modal dialog boxes: each opener hands the screen over to the dialog,
// plays its sound and, after it closes, rebuilds the screen it returns to or
// gives the caller the dialog's answer to act on.

void ShowHelp();
void ShowTopTen();
// Training Options over the stored choices: the choices taken with OK, none
// when cancelled. The caller keeps them and starts the training game, or shows the menu.
std::optional<TrainingOptions> ShowTrainingOptions();
// The quit question: Yes closes the window and stops the music, No shows the menu.
void ConfirmQuit();
// The name entry after a good campaign game: the name typed, in the table's
// code page, at most 29 characters.
std::string ShowNameEntry();
// In the name entry's place: the game's score was good, but scores that other
// copies of the game saved meanwhile leave it out of the table.
void ShowScoreOvertaken();
