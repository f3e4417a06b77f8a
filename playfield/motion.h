#pragma once
#include "playfield/cell_tick.h"

// The motion of the movers, frame by frame: every mover goes 2 pixels along
// its way, the arrow stopped at the board's edge, and on every sixth frame,
// when each stands on a cell, the cell tick steers and tests them.

constexpr int StepPixels = 2;
constexpr int FramesPerStep = 6;

// One frame of motion, steered by `steering` when its cell tick runs; reports
// the tick's doings (an empty report on the frames between ticks).
PlayReport MotionStep(Steering steering);
// The step cycle back to its start, as a level opens.
void StartMotion();
