// Placeholder board drawing: keeps drawnCells in step with the grid.
#include "playfield/board_drawing.h"

#include "playfield/playfield.h"

SurfaceHandle backgroundSurface = 0;
SurfaceHandle spriteSheet = 0;
SurfaceHandle pictureSurface = 0;

bool CreateBoardSurfaces() { return true; }

void DrawChangedCells() {
    for (int i = 0; i < BoardCellCount; ++i) drawnCells.cells[i] = playfield.cells[i];
}

void ResetDrawnCells() {
    for (CellCode& cell : drawnCells.cells) cell = Marked;
}
