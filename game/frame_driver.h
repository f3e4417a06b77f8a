#pragma once
#include "playfield/cell_tick.h"

// One game frame: motion, the cell step, composition, the message board, the flip.
void GameFrame(Steering steering);
// What the rules reported, played and drawn: the effects in their order, the
// status line and the cells they changed, and the level's end.
void PlayReported(const PlayReport& report);
// Rebuilds the game screen after the application was switched away from and
// back; false when there is no level-picture surface to load into.
bool RestoreGameScreen();

// The cell ticks played since the program started and the latest one's report,
// so that a long run of random play can check the rules by what they reported.
struct CellTicksPlayed {
    long ticks = 0;
    PlayReport latest;
};
extern CellTicksPlayed cellTicksPlayed;   // written by game/
