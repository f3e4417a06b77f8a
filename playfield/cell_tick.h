#pragma once
#include "playfield/play_report.h"

// The direction keys held down as a cell tick steers the arrow.
struct Steering {
    bool right = false, down = false, left = false, up = false;
};

// The cell tick, run by the motion every sixth frame while the movers move,
// when every mover stands exactly on a cell: balls are tested against the
// trail and the arrow and bounce, the trail grows or closes, the arrow steers
// by the keys held down, the bugs choose their steps, and the score wears away.
// Changes only the play's records and reports what happened.
PlayReport CellTick(Steering steering);

// The bounce of a ball standing on (col, row) with direction (dx, dy), on the
// grid as it is; true when the direction changed, which sounds.
bool BounceBall(int col, int row, int& dx, int& dy);
