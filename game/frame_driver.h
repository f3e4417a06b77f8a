#pragma once
#include "playfield/cell_tick.h"

// One game frame: motion, the cell step, composition, the message board, the flip.
void GameFrame(Steering steering);
// The motion of one frame alone: every mover 2 pixels on, and the cell tick with
// the redraw of changed cells on every sixth frame, steered by `steering`.
// GameFrame runs it while neither waitForKey nor playStopped holds.
void MotionStep(Steering steering);
// Rebuilds the game screen after the application was switched away from and
// back; false when there is no level-picture surface to load into.
bool RestoreGameScreen();
