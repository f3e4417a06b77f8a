#pragma once

// What the keys of a game ask of the play besides steering: the end of a wait
// for a key, the pause and the exit question.

// Any key ends a wait for one (the level's start, a pause, an open question).
void EndWaitForKey();
// The pause board until a key; false (nothing changes) while the board of a
// finished level or game counts towards what comes next.
bool PauseGame();
// The exit question until a key; false as for PauseGame.
bool AskToLeaveGame();
// A key that does not answer the exit question closes it for good.
void DismissExitQuestion();
