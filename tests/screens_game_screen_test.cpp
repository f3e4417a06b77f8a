// The game screen as a level starts and as the arrow lays its trail, drawn from
// the generated pictures.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "gfx/dib_image.h"
#include "gfx/display_device.h"
#include "playfield/playfield.h"
#include "screens/game_screen.h"
#include "screens/picture_assets.h"
#include "tests/game_harness.h"

using enum CellCode;

namespace {

TEST(GameScreen, ALevelStartsWithFrameTilesAndItsPictureInTheOpenCells) {
    GameHarness game;
    game.startCampaign();
    ASSERT_EQ(appFlags.inGame, 1);
    const DibImage picture(("zorvex.p" + std::to_string(14 + levelPicture)).c_str());
    ASSERT_TRUE(picture.isLoaded());
    const SurfaceView board = displayDevice->view(backgroundSurface);
    const SurfaceView sheet = displayDevice->view(spriteSheet);
    for (int row = 0; row < BoardRows; ++row)
        for (int col = 0; col < BoardCols; ++col) {
            // Each cell must be Filled or Empty: the expected pixels know only these two sources.
            const bool frame = playfield.at(col, row) == Filled;
            ASSERT_TRUE(frame || playfield.at(col, row) == Empty);
            for (int j = 0; j < CellSize; ++j)
                for (int i = 0; i < CellSize; ++i) {
                    // The picture starts at cell (1, 1), inside the frame. Frame cells in column
                    // or row 0 get negative values here, which is harmless because they take the
                    // sheet branch below.
                    const int px = CellSize * (col - 1) + i, py = CellSize * (row - 1) + j;
                    // The picture's rows are stored bottom up, so row py counted from the top is
                    // row height - 1 - py in memory.
                    const uint8_t expected = frame
                                                 ? sheet.at(CellSize * FilledTileColumn + i, j)
                                                 : picture.pixels()[(picture.height() - 1 - py) * picture.width() + px];
                    ASSERT_EQ(board.at(CellLeft(col) + i, CellTop(row) + j), expected) << "cell " << col << ", " << row;
                }
        }
    // The pixels are shown in the game palette.
    for (int i = 0; i < 256; ++i) {
        // The two palettes have different entry types, so the colours are compared one by one.
        const PaletteEntry entry = displayDevice->storedPalette(GamePaletteSlot)[i];
        const Rgb installed = displayDevice->installedPalette()[i];
        ASSERT_TRUE(installed.red == entry.red && installed.green == entry.green && installed.blue == entry.blue) << i;
    }
}

// Places the arrow part of the way out of cell (20, 12), composes one frame and compares the strip
// it has uncovered with the trail sprite.
TEST(GameScreen, TheArrowLaysItsTrailPixelByPixel) {
    struct Case {
        int dx, dy;
        int stepFrame;
    };
    const Case cases[] = {{1, 0, 1}, {1, 0, 5}, {-1, 0, 3}, {0, 1, 2}, {0, -1, 4}};
    GameHarness game;
    game.startCampaign();
    gameState.ballCount = gameState.bugCount = 0;   // nothing else near the arrow
    const SurfaceView sheet = displayDevice->view(spriteSheet);
    const SurfaceView board = displayDevice->view(backgroundSurface);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.dx << "," << c.dy << " step frame " << c.stepFrame);
        gameState.waitForKey = 1;   // the movers stand still while the frame is composed
        gameState.stepFrame = int8_t(c.stepFrame);
        // The arrow moves 2 pixels per step frame in a 12-pixel cell, so step frames 1 to 5 leave
        // it between two cells. Its position below must agree with stepFrame, as the movers do not
        // run to correct it.
        const int s = 2 * c.stepFrame;
        arrow.dx = c.dx;
        arrow.dy = c.dy;
        arrow.laying = 1;
        arrow.x = CellLeft(20) + s * c.dx;
        arrow.y = CellTop(12) + s * c.dy;
        game.runFrames(1);
        // Fetched after the frame has run; the sheet and board views are taken once for all cases.
        const SurfaceView shown = displayDevice->frontPage();
        // The uncovered part of the cell the arrow left: the trail sprite's pixels on that side.
        const int left = CellLeft(20) + (c.dx < 0 ? CellSize - s : 0),
                  top = CellTop(12) + (c.dy < 0 ? CellSize - s : 0);
        // Moving left at step frame 3, s is 6: the arrow stands at x 254 to 265, and the strip is
        // the cell's right half, x 266 to 271.
        const int width = c.dx != 0 ? s : CellSize, height = c.dy != 0 ? s : CellSize;
        // The strip shows the same part of the sprite as of the cell, so moving left or up skips
        // the sprite's first CellSize - s pixels: with s 6 the sheet column is 84 + 6 = 90.
        const int sheetX = 84 + (c.dx < 0 ? CellSize - s : 0), sheetY = c.dy < 0 ? CellSize - s : 0;
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) {
                const uint8_t trail = sheet.at(sheetX + i, sheetY + j);
                // Sprite pixels of 0 are transparent, so the board is expected to show through
                // them.
                ASSERT_EQ(shown.at(left + i, top + j), trail != 0 ? trail : board.at(left + i, top + j))
                    << i << "," << j;
            }
        // Beyond it the cell still shows the board.
        const int beyondX = c.dx > 0 ? left - 1 : c.dx < 0 ? left + width : left + 5;
        // The probe lies one pixel past the strip on the side away from the arrow, and 5 pixels in
        // along the other axis. Moving right it is (259, 167), just outside cell (20, 12), so a
        // trail drawn too wide would be noticed there.
        const int beyondY = c.dy > 0 ? top - 1 : c.dy < 0 ? top + height : top + 5;
        EXPECT_EQ(shown.at(beyondX, beyondY), board.at(beyondX, beyondY));
    }
}

}   // namespace
