// The board in the background surface: frame tiles, the level picture through
// open cells, claimed tiles and the trail, and only changed cells repainted.
#include <gtest/gtest.h>

#include "game/board_drawing.h"
#include "playfield/playfield.h"
#include "screens/game_screen.h"
#include "screens/picture_assets.h"
#include "screens/status_line.h"
#include "tests/gfx_picture_fixture.h"

using enum CellCode;

namespace {

// Each test begins with level picture 2 loaded, the playfield reset and no cell recorded as drawn,
// so its first DrawChangedCells paints the whole board. A fatal failure in SetUp keeps the test
// body from running on surfaces that were never created.
class BoardDrawing : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pictures.started);
        ClearPlayfieldRecords();
        ASSERT_TRUE(CreateBoardSurfaces());
        LoadLevelPicture(2);
        ResetPlayfield();
        ResetDrawnCells();
    }
    SurfaceView Background() const { return displayDevice->view(backgroundSurface); }
    // Expects cell (col, row) to show sheet tile `column` (keyed over `under` when asked).
    void ExpectTile(int col, int row, int column, const char* what) {
        // Tiles lie side by side in the sheet, 12 pixels apart, so column 28 starts at x 336.
        ExpectArea(
            Background(), CellLeft(col), CellTop(row), CellSize, CellSize,
            [column](int i, int j) { return PictureFixture::SheetPixel(12 * column + i, j); }, what);
    }
    void ExpectPicture(int col, int row, int picture, const char* what) {
        // The picture's origin is the corner of cell (1, 1), just inside the frame: cell (7, 5)
        // shows the picture from (72, 48).
        ExpectArea(
            Background(), CellLeft(col), CellTop(row), CellSize, CellSize,
            [&](int i, int j) { return PictureFixture::LevelPixel(picture, 12 * (col - 1) + i, 12 * (row - 1) + j); },
            what);
    }
    PictureFixture pictures;
};

TEST_F(BoardDrawing, AFreshBoardShowsFrameTilesAndThePicture) {
    DrawChangedCells();
    for (int col = 0; col < BoardCols; ++col) {
        ExpectTile(col, 0, FilledTileColumn, "top frame");
        ExpectTile(col, BoardRows - 1, FilledTileColumn, "bottom frame");
    }
    for (int row = 1; row < BoardRows - 1; ++row) {
        ExpectTile(0, row, FilledTileColumn, "left frame");
        ExpectTile(BoardCols - 1, row, FilledTileColumn, "right frame");
        for (int col = 1; col < BoardCols - 1; ++col) ExpectPicture(col, row, 2, "open cell");
    }
    // After painting, the record matches the playfield; the next DrawChangedCells finds its work
    // by this comparison.
    for (int i = 0; i < BoardCellCount; ++i) ASSERT_EQ(drawnCells.cells[i], playfield.cells[i]);
}

TEST_F(BoardDrawing, PaintsOnlyCellsWhoseCodeChanged) {
    DrawChangedCells();
    LoadLevelPicture(4);   // not seen until a cell is painted again
    playfield.at(5, 5) = Filled;
    playfield.at(6, 5) = Interior;
    playfield.at(7, 5) = Trail;
    DrawChangedCells();
    ExpectTile(5, 5, FilledTileColumn, "claimed");
    ExpectTile(6, 5, InteriorTileColumn, "interior");
    ExpectArea(
        Background(), CellLeft(7), CellTop(5), CellSize, CellSize,
        [](int i, int j) {
            // Sheet index 0 is see-through here. The trail tile starts at x 84, and its gaps must
            // still show picture 2 although picture 4 is now loaded, because the tile goes over
            // the pixels already on the surface.
            const uint8_t trail = PictureFixture::SheetPixel(84 + i, j);
            return trail != 0 ? trail : PictureFixture::LevelPixel(2, 72 + i, 48 + j);
        },
        "trail over the picture the open cell showed");
    ExpectPicture(8, 5, 2, "an unchanged open cell keeps the old picture");

    playfield.at(7, 5) = Empty;   // a hit erases the trail
    DrawChangedCells();
    ExpectPicture(7, 5, 4, "an erased trail uncovers the picture");
    ResetDrawnCells();
    DrawChangedCells();
    ExpectPicture(8, 5, 4, "after a reset every cell is painted");
}

TEST_F(BoardDrawing, TrailOnAClearedSquareShowsIndexZeroThroughIt) {
    // The cell becomes trail before anything has been painted, so no picture lies beneath and the
    // tile's zero pixels are compared as they are.
    playfield.at(3, 3) = Trail;
    DrawChangedCells();
    ExpectArea(
        Background(), CellLeft(3), CellTop(3), CellSize, CellSize,
        [](int i, int j) { return PictureFixture::SheetPixel(84 + i, j); }, "trail on black");
}

TEST_F(BoardDrawing, TileSetsReplaceTheClaimedTiles) {
    struct Case {
        int set;
        int interiorX;
        int filledX;
    };
    // Set 0 comes last on purpose: the out-of-range sets below are expected to leave it selected.
    const Case cases[] = {{1, 300, 312}, {5, 204, 216}, {0, 324, 336}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tile set " << c.set);
        SelectTileSet(c.set);
        // A new tile set changes no cell code, so without this reset the frame cells would count
        // as unchanged and keep their old tiles.
        ResetDrawnCells();
        playfield.at(2, 2) = Interior;
        DrawChangedCells();
        ExpectTile(0, 0, c.filledX / 12, "filled");
        ExpectTile(2, 2, c.interiorX / 12, "interior");
    }
    // The numbers just outside 0 to 5 must change nothing, so the frame still shows column 28.
    for (int outside : {-1, 6}) {
        SelectTileSet(outside);
        ResetDrawnCells();
        DrawChangedCells();
        ExpectTile(0, 0, 336 / 12, "set kept");
    }
}

}   // namespace
