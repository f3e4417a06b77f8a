#pragma once

// The modal dialog boxes: each opener hands the screen over to the dialog,
// plays its sound and, after it closes, rebuilds the screen it returns to.

void ShowHelp();
void ShowTopTen();
// Sets trainingConfirmed, which the dialog clears on CANCEL; the caller then
// starts the training game or shows the menu.
void ShowTrainingOptions();
// The quit question: Yes closes the window and stops the music, No shows the menu.
void ConfirmQuit();
// The name entry after a good campaign game; fills pendingName and pendingScore.
void ShowNameEntry();
