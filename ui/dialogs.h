#pragma once

// The modal dialog boxes opened from the menu.

void ShowHelp();
void ShowTopTen();
// Sets trainingConfirmed when the dialog ends with OK.
void ShowTrainingOptions();
// The quit question: Yes closes the window and stops the music.
void ConfirmQuit();
