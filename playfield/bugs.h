#pragma once
#include "playfield/play_report.h"
#include "playfield/playfield.h"

// The bug step of the cell tick: each kind chooses its next step, then the bug
// is tested against the arrow's cell taken at the start of the tick.

struct ArrowCell {
    int col, row;
};

// Chooses the step of `bug` and applies a hit for every arrow test that holds.
void BugStep(Bug& bug, ArrowCell arrowCell, PlayReport& report);
// After a ball hit the bugs take one more step untested: a bug whose step
// would leave the board stands still instead.
void HoldBugsOnBoard();
