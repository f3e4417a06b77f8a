#pragma once
#include "playfield/play_report.h"

// The capture that runs when the trail closes: every open region without a ball
// is claimed, claimed cells walled in on all sides become Interior, the claim
// is scored and the level's allowance of open cells tested.

// Precondition: the closed trail is already Filled and no cell is Marked.
// Reports the sound, the cells to redraw, the points and a level complete.
void CaptureAreas(PlayReport& report);
// Marks every open cell and spreads openness back from each ball's cell, sweep
// after sweep, until a sweep changes nothing; returns the number of sweeps.
// Cells no ball can reach are left Marked.
int SpreadFromBalls();
