/*
 * Keeps the game screen's background in step with the playfield by repainting only cells whose
 * code changed. Each pass compares the playfield with a record of what was last painted, copies a
 * tile or a piece of the level picture for each difference, and updates the record. Resetting that
 * record makes the next pass paint the board afresh.
 */
#include "game/board_drawing.h"

#include "screens/game_screen.h"
#include "screens/picture_assets.h"

using enum CellCode;

Playfield drawnCells;

namespace {

// The sprite-sheet tile of a claimed or trail cell.
Rect SheetTile(int column) { return Rect{TileSize * column, 0, TileSize * column + TileSize, TileSize}; }

void PaintCell(int col, int row, CellCode code) {
    GameDisplay& display = *displayDevice;
    const Point at{CellLeft(col), CellTop(row)};
    switch (code) {
    case Empty:
        // The picture's top-left corner belongs to cell (1, 1), so cell (3, 2) copies from x = 2 *
        // CellSize, y = CellSize.
        display.blitOpaque(at, pictureSurface,
                           Rect{CellSize * (col - 1), CellSize * (row - 1), CellSize * col, CellSize * row},
                           backgroundSurface);
        break;
    case Filled: display.blitOpaque(at, spriteSheet, SheetTile(FilledTileColumn), backgroundSurface); break;
    case Trail: display.blitKeyed(at, spriteSheet, SheetTile(TrailTileColumn), backgroundSurface); break;
    case Interior: display.blitOpaque(at, spriteSheet, SheetTile(InteriorTileColumn), backgroundSurface); break;
    default: break;
    }
}

}   // namespace

void DrawChangedCells() {
    if (!displayDevice) return;
    for (int row = 0; row < BoardRows; ++row)
        for (int col = 0; col < BoardCols; ++col) {
            const CellCode code = playfield.at(col, row);
            if (code == drawnCells.at(col, row)) continue;
            PaintCell(col, row, code);
            drawnCells.at(col, row) = code;
        }
}

void ResetDrawnCells() {
    for (CellCode& cell : drawnCells.cells) cell = Marked;
}
