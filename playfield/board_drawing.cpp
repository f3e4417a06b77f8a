/*
 * Creates the surfaces the board is drawn with and keeps the background in step with the
 * playfield. DrawChangedCells compares each cell with its drawnCells entry, repaints those that
 * differ and records the new code. CreateBoardSurfaces does not touch drawnCells, so a full
 * repaint on new surfaces needs ResetDrawnCells first.
 */
#include "playfield/board_drawing.h"

#include "gfx/dib_image.h"
#include "gfx/menu_screen.h"
#include "gfx/picture_assets.h"
#include "playfield/playfield.h"

SurfaceHandle backgroundSurface = 0;
SurfaceHandle spriteSheet = 0;
SurfaceHandle pictureSurface = 0;

bool CreateBoardSurfaces() {
    if (!displayDevice || !sheetImage) return false;
    GameDisplay& display = *displayDevice;
    // The background may receive the keyed menu surface's handle; it is copied opaque.
    display.clearColourKeyFlag(menuSurface);
    // This drops the display's existing surfaces, so older handles must not be used afterwards. A
    // false return further down leaves the set incomplete.
    display.releaseAllSurfaces();
    backgroundSurface = display.createSurface(PageWidth, PageHeight);
    if (backgroundSurface == 0) return false;
    display.clearSurface(backgroundSurface);
    spriteSheet = display.createSurface(SheetPictureWidth, SheetPictureHeight);
    if (spriteSheet == 0) return false;
    if (!display.loadImage(spriteSheet, Point{0, 0}, *sheetImage, Rect{0, 0, SheetPictureWidth, SheetPictureHeight}))
        return false;
    // The keyed blit of Trail cells in PaintCell depends on this key.
    if (!display.setColourKey(spriteSheet, 0, 0)) return false;
    pictureSurface = display.createSurface(LevelPictureWidth, LevelPictureHeight);
    return pictureSurface != 0;
}

namespace {

// The sprite-sheet tile of a claimed or trail cell.
Rect SheetTile(int column) { return Rect{CellSize * column, 0, CellSize * column + CellSize, CellSize}; }

void PaintCell(int col, int row, CellCode code) {
    GameDisplay& display = *displayDevice;
    const Point at{CellLeft(col), CellTop(row)};
    switch (code) {
    case Empty:
        // The level picture covers the board from cell (1, 1), which takes its pixels from (0, 0);
        // an Empty cell in column or row 0 would ask for a negative source position.
        display.blitOpaque(at, pictureSurface,
                           Rect{CellSize * (col - 1), CellSize * (row - 1), CellSize * col, CellSize * row},
                           backgroundSurface);
        break;
    case Filled:
        display.blitOpaque(at, spriteSheet, SheetTile(FilledTileColumn), backgroundSurface);
        break;
    case Trail:
        // Keyed, so the sheet's key-coloured pixels leave what is already in the background
        // showing around the trail.
        display.blitKeyed(at, spriteSheet, SheetTile(TrailTileColumn), backgroundSurface);
        break;
    case Interior:
        display.blitOpaque(at, spriteSheet, SheetTile(InteriorTileColumn), backgroundSurface);
        break;
    default:
        break;
    }
}

}  // namespace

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
    // Marked serves as "not drawn": it differs from the four codes PaintCell paints, so the next
    // DrawChangedCells repaints each cell holding one of them.
    for (CellCode& cell : drawnCells.cells) cell = Marked;
}
