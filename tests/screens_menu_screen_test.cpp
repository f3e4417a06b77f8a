// The menu screen: the logo's swing, balls cut at the screen's edges, and the
// message boards over the game screen.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_state.h"
#include "core/random.h"
#include "playfield/playfield.h"
#include "screens/game_screen.h"
#include "screens/menu_screen.h"
#include "screens/message_boards.h"
#include "screens/picture_assets.h"
#include "tests/gfx_picture_fixture.h"

namespace {

// Shows the menu afresh for each test. The random sequence is reset before ShowMenuScreen, so the
// balls it places are the same in every run. An assert that fails in SetUp keeps the test body
// from running.
class MenuScreen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pictures.started);
        ResetGameRecords();
        ResetRandom();
        appFlags.musicPlaying = 1;
        ShowMenuScreen();
        ASSERT_NE(menuSurface, 0u);
    }
    SurfaceView Page() const { return displayDevice->view(0); }
    PictureFixture pictures;
};

TEST_F(MenuScreen, StartsWithBallsOnScreenAndTheMenuPalette) {
    EXPECT_EQ(appFlags.menuShown, 1);
    EXPECT_EQ(menuTick, 0);
    for (const MenuBall& ball : menuBalls) {
        // The first balls start on the screen at speeds 2 to 5; respawned ones, tested further
        // down, start above it at speeds 1 to 4.
        EXPECT_TRUE(ball.x >= 0 && ball.x < 578 && ball.y >= 0 && ball.y < 400);
        EXPECT_TRUE(ball.speed >= 2 && ball.speed <= 5 && ball.kind >= 0 && ball.kind <= 6);
    }
    EXPECT_EQ(displayDevice->installedPalette()[9].red, 9);   // the fixture's colour table
}

TEST_F(MenuScreen, TheLogoSwingsOnItsArc) {
    struct Case {
        int tick;
        Point at;
    };
    // One swing takes 200 ticks: right at 50, back through the middle at 100, left at 150, and
    // home at 200. The logo is about 21 pixels higher at both ends than in the middle.
    const Case cases[] = {{0, {153, 80}}, {50, {232, 59}}, {100, {152, 79}}, {150, {73, 58}}, {200, {153, 80}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tick " << c.tick);
        const Point at = MenuLogoPosition(c.tick);
        EXPECT_EQ(at.x, c.at.x);
        EXPECT_EQ(at.y, c.at.y);
    }
    // An x of FreeMenuSlot marks a slot without a ball. Emptying them all keeps the balls placed
    // by SetUp from covering the logo and panel checked below.
    for (MenuBall& ball : menuBalls) ball = MenuBall{FreeMenuSlot, 0, 1, 0};
    // MenuFrame advances the tick before it places the logo, so starting from 49 draws the
    // position of tick 50, (232, 59).
    menuTick = 49;
    MenuFrame();
    ASSERT_EQ(menuTick, 50);
    const SurfaceView shown = displayDevice->frontPage();
    ExpectArea(
        shown, 232, 59, 335, 75, [](int i, int j) { return PictureFixture::MenuPixel(i, j); }, "logo");
    ExpectArea(
        shown, 200, 200, 295, 168, [](int i, int j) { return PictureFixture::MenuPixel(i, 140 + j); }, "panel");
    // Page pixel (210, 300) is (10, 100) inside the panel, whose picture starts at row 140, hence
    // row 240. This reads what reached the window, not the surface.
    EXPECT_EQ(pictures.window.lastPage()[300 * PageWidth + 210], PictureFixture::MenuPixel(10, 240))
        << "the frame was shown";
    // Tick 200 has the same logo position as tick 0, so wrapping here causes no jump.
    menuTick = 200;
    MenuFrame();
    EXPECT_EQ(menuTick, 0);
}

TEST_F(MenuScreen, BallsAreCutAtTheTopAndBottomOfTheScreen) {
    struct Case {
        int y;
        int kind;
        int firstRow, rows;
        Point at;
    };
    // Balls are 60 pixels square and the page ends at row 480. At y -58 only picture rows 58 and
    // 59 show, at the top of the page; at y 421 the last of the 60 rows falls off the bottom.
    const Case cases[] = {
        {-58, 2, 58, 2, {100, 0}},   // a new ball of speed 1, moved once
        {478, 0, 0, 2, {100, 478}},
        {421, 6, 0, 59, {100, 421}},   // the seventh picture is drawn too
        {200, 3, 0, 60, {100, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y);
        displayDevice->clearSurface(0);
        menuBalls[0] = MenuBall{100, c.y, 1, c.kind};
        DrawMenuBall(0);
        ExpectArea(
            Page(), c.at.x, c.at.y, 60, c.rows,
            [&](int i, int j) { return PictureFixture::MenuPixel(60 * c.kind + i, 80 + c.firstRow + j); }, "ball");
        // The row just under the visible part must still hold the cleared 0. Balls that reach the
        // page's last row have no such row to read.
        const int below = c.at.y + c.rows;
        if (below < PageHeight) {
            EXPECT_EQ(Page().at(101, below), 0);
        }
    }
}

TEST_F(MenuScreen, ABallPastTheBottomFreesItsSlotUnseen) {
    for (MenuBall& ball : menuBalls) ball = MenuBall{FreeMenuSlot, 0, 1, 0};
    // One frame moves the ball from 476 by its speed of 3 to 479, where its slot is freed. Had it
    // been drawn at its old place, it would cover row 478.
    menuBalls[7] = MenuBall{300, 476, 3, 1};
    MenuFrame();
    EXPECT_EQ(menuBalls[7].x, FreeMenuSlot);
    EXPECT_EQ(displayDevice->frontPage().at(301, 478), 0);
}

TEST_F(MenuScreen, RespawnedBallsEnterFromAboveTheScreen) {
    for (int i = 0; i < 200; ++i) {
        RespawnMenuBall(0);
        // At y -59 only the last of the ball's 60 rows touches the screen, so it slides into view.
        // A speed of at least 1 keeps it moving down.
        ASSERT_EQ(menuBalls[0].y, -59);
        ASSERT_TRUE(menuBalls[0].x >= 0 && menuBalls[0].x <= 577);
        ASSERT_TRUE(menuBalls[0].speed >= 1 && menuBalls[0].speed <= 4);
        ASSERT_TRUE(menuBalls[0].kind >= 0 && menuBalls[0].kind <= 6);
    }
}

class MessageBoards : public testing::Test {
protected:
    // The boards are drawn from surfaces that CreateBoardSurfaces makes, so it must come first.
    // Clearing the page to 0 lets the tests treat any other value as a drawn pixel.
    void SetUp() override {
        ASSERT_TRUE(pictures.started);
        ResetGameRecords();
        ASSERT_TRUE(CreateBoardSurfaces());
        displayDevice->clearSurface(0);
    }
    // Expects the sheet piece `source` keyed onto the cleared page at `at`.
    void ExpectPiece(Rect source, Point at, const char* what) {
        // The right and bottom edges are exclusive: the label {0, 59, 103, 95} is 103 pixels wide
        // and 36 high.
        ExpectArea(
            displayDevice->view(0), at.x, at.y, source.right - source.left, source.bottom - source.top,
            [source](int i, int j) { return PictureFixture::SheetPixel(source.left + i, source.top + j); }, what);
    }
    int PixelsDrawn() const {
        int count = 0;
        const SurfaceView page = displayDevice->view(0);
        for (int y = 0; y < PageHeight; ++y)
            for (int x = 0; x < PageWidth; ++x) count += page.at(x, y) != 0;
        return count;
    }
    PictureFixture pictures;
};

TEST_F(MessageBoards, TheLevelNumberStandsBehindItsLabel) {
    // Digits are not evenly spaced on the sheet, so each has its own left edge, though all are cut
    // 30 pixels wide.
    constexpr int BigDigitLeft[10] = {0, 31, 60, 90, 125, 158, 194, 224, 261, 292};
    struct Case {
        int level;
        int labelX;
        const char* digits;
    };
    const Case cases[] = {{9, 260, "9"}, {10, 240, "10"}, {47, 240, "47"}, {123, 225, "123"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        displayDevice->clearSurface(0);
        gameState.levelNumber = c.level;
        DrawLevelNumberBoard();
        ExpectPiece(Rect{0, 59, 103, 95}, Point{c.labelX, 200}, "label");
        // Level 47 puts its label at 240, the 4 at 240 + 108 = 348 and the 7 at 378. More digits
        // move the label further left.
        for (int i = 0; c.digits[i]; ++i) {
            const int left = BigDigitLeft[c.digits[i] - '0'];
            ExpectPiece(Rect{left, 22, left + 30, 57}, Point{c.labelX + 108 + 30 * i, 200}, "digit");
        }
    }
    displayDevice->clearSurface(0);
    gameState.levelNumber = 0;
    DrawLevelNumberBoard();
    EXPECT_EQ(PixelsDrawn(), 0) << "no level board in training";
}

TEST_F(MessageBoards, EachCodeDrawsItsPiecesAndOthersNothing) {
    struct Piece {
        Rect source;
        Point at;
    };
    struct Case {
        int code;
        std::vector<Piece> pieces;
    };
    // These two pieces recur on several boards at different places; the {0, 0} is a filler that
    // the lambda below replaces.
    const Piece training = {{196, 129, 319, 166}, {0, 0}}, ornament = {{297, 117, 308, 126}, {0, 0}};
    const auto at = [](Piece piece, Point where) { return Piece{piece.source, where}; };
    // Neighbouring pieces meet without overlapping: in TrainingStartBoard the first is 123 wide
    // and starts at 248, so the next begins at 371. Codes without pieces must leave the page
    // blank.
    const Case cases[] = {
        {0, {}},
        {8, {}},
        {-1, {}},
        {LevelCompleteBoard, {{{0, 94, 285, 131}, {180, 200}}, at(ornament, {327, 237})}},
        {ExitQuestionBoard, {{{0, 167, 342, 210}, {160, 200}}}},
        {PauseBoard, {{{0, 132, 100, 168}, {200, 200}}, {{109, 58, 231, 94}, {305, 200}}}},
        {GameOverBoard, {{{0, 131, 197, 167}, {230, 200}}}},
        {TrainingStartBoard, {at(training, {248, 200}), {{320, 128, 341, 165}, {371, 208}}}},
        {TrainingOverBoard,
         {at(training, {197, 200}), {{320, 128, 341, 165}, {320, 208}}, {{103, 132, 196, 168}, {349, 200}}}},
        {TrainingCompleteBoard,
         {at(training, {150, 200}),
          {{320, 128, 341, 165}, {273, 208}},
          {{97, 94, 285, 131}, {303, 200}},
          at(ornament, {353, 237})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        displayDevice->clearSurface(0);
        DrawMessageBoard(c.code);
        int inPieces = 0;
        for (const Piece& piece : c.pieces) {
            ExpectPiece(piece.source, piece.at, "piece");
            const SurfaceView page = displayDevice->view(0);
            for (int y = piece.at.y; y < piece.at.y + piece.source.bottom - piece.source.top; ++y)
                for (int x = piece.at.x; x < piece.at.x + piece.source.right - piece.source.left; ++x)
                    inPieces += page.at(x, y) != 0;
        }
        // Equal counts mean that no pixel was drawn elsewhere. Pieces of a new case must not
        // overlap either, since a shared pixel would be counted twice in inPieces and once by
        // PixelsDrawn.
        EXPECT_EQ(PixelsDrawn(), inPieces) << "drawn outside its pieces";
    }
}

}   // namespace
