#pragma once

// The drawing of changed cells into the game screen's background.

// Paints every cell whose code differs from its drawnCells entry.
void DrawChangedCells();
// Marks every cell as not drawn yet.
void ResetDrawnCells();
