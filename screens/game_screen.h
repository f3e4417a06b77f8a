#pragma once
#include "gfx/display_device.h"

// The game screen's surfaces: the background the board is drawn into, the
// sprite sheet and the level picture (`pictureSurface`, picture_assets.h).

extern SurfaceHandle backgroundSurface;   // 640 x 480: the drawn board and the status line
extern SurfaceHandle spriteSheet;         // the sprite picture, colour key 0

// A cell's tile in the sprite sheet is 12 x 12 pixels, in the sheet's top row.
constexpr int TileSize = 12;
// Sprite-sheet columns of the cell tiles.
constexpr int FilledTileColumn = 2;
constexpr int TrailTileColumn = 7;
constexpr int InteriorTileColumn = 8;

// Makes the three game surfaces afresh and loads the sprite sheet; false at the first failure.
bool CreateBoardSurfaces();
