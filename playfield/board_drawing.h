#pragma once
#include "gfx/display_device.h"

// The game screen's surfaces and the drawing of changed cells into the background.

extern SurfaceHandle backgroundSurface;   // 640 x 480: the drawn board and the status line
extern SurfaceHandle spriteSheet;         // the sprite picture, colour key 0
extern SurfaceHandle pictureSurface;      // 576 x 396: the level picture

// Sprite-sheet columns (12 pixels each, top row) of the cell tiles.
constexpr int FilledTileColumn = 2;
constexpr int TrailTileColumn = 7;
constexpr int InteriorTileColumn = 8;

// Makes the three game surfaces afresh and loads the sprite sheet; false at the first failure.
bool CreateBoardSurfaces();
// Paints every cell whose code differs from its drawnCells entry.
void DrawChangedCells();
// Marks every cell as not drawn yet.
void ResetDrawnCells();
