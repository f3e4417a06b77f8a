// The board each end of a level or a game shows over the last frames of play:
// the campaign's and training's own.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "gfx/display_device.h"
#include "playfield/playfield.h"
#include "screens/message_boards.h"
#include "tests/game_harness.h"

namespace {

// True when the page last shown holds every pixel `board` draws; draws on the back page.
bool Shows(int board) {
    displayDevice->clearSurface(0);
    DrawMessageBoard(board);
    const SurfaceView drawn = displayDevice->view(0), shown = displayDevice->frontPage();
    int pixels = 0;
    for (int y = 0; y < PageHeight; ++y)
        for (int x = 0; x < PageWidth; ++x) {
            if (drawn.at(x, y) == 0) continue;
            ++pixels;
            if (shown.at(x, y) != drawn.at(x, y)) return false;
        }
    return pixels > 0;
}

void BallOntoTheArrow() {
    PutArrow(10, 0);
    PutBall(0, 11, 2, -1, -1);
}

// The arrow steps back onto the frame at (40, 0) from open (40, 1), closing a trail
// that leaves no more open cells than the level allows.
void ArrowClosesTheLastTrail() {
    PutBall(0, 5, 20, 1, 1);
    PutArrow(40, 0);
    arrow.laying = 1;
    arrow.trailCol = 40;
    arrow.trailRow = 1;
    gameState.emptyCellsAllowed = BoardCellCount;
}

TEST(EndBoards, EachEndShowsTheBoardOfItsKindOfGame) {
    struct Case {
        const char* what;
        bool training;
        bool lost;
        int board;
    };
    const Case cases[] = {
        {"a campaign lost", false, true, GameOverBoard},
        {"a training game lost", true, true, TrainingOverBoard},
        {"a campaign level cleared", false, false, LevelCompleteBoard},
        {"a training game cleared", true, false, TrainingCompleteBoard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        if (c.training)
            game.startTraining(0, 0, 3);
        else
            game.startCampaign();
        ASSERT_EQ(appFlags.inGame, 1);
        gameState.bugCount = 0;
        gameState.ballCount = 1;
        if (c.lost) {
            gameState.lifeMeter = c.training ? 94 : 5;
            BallOntoTheArrow();
        } else {
            ArrowClosesTheLastTrail();
        }
        game.tap(VkOther);
        game.runToCellTick();
        ASSERT_EQ(phaseState.phase, c.lost ? PhaseGameOver : PhaseLevelComplete);
        game.runFrames(1);
        EXPECT_TRUE(Shows(c.board));
    }
}

}   // namespace
