#pragma once
#include "playfield/playfield.h"

// The drawing of changed cells into the game screen's background.

extern Playfield drawnCells;   // written by game/: the code last drawn for each cell; Marked = not drawn yet

// Paints every cell whose code differs from its drawnCells entry.
void DrawChangedCells();
// Marks every cell as not drawn yet.
void ResetDrawnCells();
