// Whole games played through the main loop: keys in, frames run, the board and
// the records inspected.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "doubles/scripted_dialogs.h"
#include "playfield/playfield.h"
#include "screens/game_screen.h"
#include "screens/picture_assets.h"
#include "tests/game_harness.h"
#include "ui/high_scores.h"

using enum CellCode;

namespace {

// Both remainders are zero only when a mover stands exactly on a cell. Movers go 2 pixels a frame,
// so between two cell ticks they are off the corners.
bool OnCellCorner(int x, int y) { return (x - BoardLeft) % CellSize == 0 && (y - BoardTop) % CellSize == 0; }

// GoogleTest builds this fixture anew for each test, but the board, arrow, balls and phase are
// globals that the tests read and write directly. The helpers leave the game in a known position,
// so that the expected counts can be worked out by hand.
class Scenario : public testing::Test {
protected:
    // Level 1 waiting for its first key, with the arrow on (10, 0), the ball far
    // off in the lower right and no bug.
    void StartQuietCampaign() {
        game.startCampaign();
        // An ASSERT in a helper leaves only the helper. The calling test goes on and then fails on
        // its own checks.
        ASSERT_EQ(appFlags.inGame, 1);
        gameState.bugCount = 0;
        PutArrow(10, 0);
        PutBall(0, 40, 25, 1, 1);
    }
    // Steers from (10, 0) down to row 3 and left to the frame, cutting off
    // columns 1..9 of rows 1..2; stops on the tick that closes the trail.
    void CutOffTopLeftPocket() {
        game.tap(VkDown);   // the first key also starts play
        game.press(VkDown);
        // The turn is keyed in on reaching row 2, but it takes effect one cell later, so the
        // corner lies on (10, 3). Waiting for row 3 here would move the trail down a row and
        // change the counts below.
        ASSERT_TRUE(game.runUntil([] { return arrow.y == CellTop(2) && gameState.stepFrame == 0; }));
        game.release(VkDown);
        game.press(VkLeft);
        ASSERT_TRUE(game.runUntil([] { return arrow.x == CellLeft(0) && gameState.stepFrame == 0; }));
        game.release(VkLeft);
    }
    GameHarness game;
};

TEST_F(Scenario, ATrailThatReturnsToClaimedGroundClaimsTheSideWithoutABall) {
    StartQuietCampaign();
    CutOffTopLeftPocket();
    EXPECT_EQ(CountCells(Trail), 0);
    // These 30 cells are the 18 of the pocket and the 12 of the trail: (10, 1) to (10, 3), then
    // (9, 3) to (1, 3).
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 3; ++row) EXPECT_NE(playfield.at(col, row), Empty) << col << "," << row;
    // The cell right below the corner lies on the ball's side and must stay open.
    EXPECT_EQ(playfield.at(10, 4), Empty);
    EXPECT_EQ(CountCells(Empty), 1584 - 18 - 12) << "18 cells cut off, 12 of trail";
    EXPECT_EQ(gameState.score, 180) << "10 a claimed open cell, nothing for the trail";
    EXPECT_EQ(gameState.decayTicks, 59u) << "60 from the capture, less the tick it ran in";
    EXPECT_EQ(arrow.laying, 0);
    // The safe position is now (0, 3), the frame cell where the trail closed.
    EXPECT_EQ(arrow.safeX, CellLeft(0));
    EXPECT_EQ(arrow.safeY, CellTop(3));
}

TEST_F(Scenario, ABallRunningIntoTheTrailErasesItAndSendsTheArrowBack) {
    StartQuietCampaign();
    // A score to lose from: the broken trail costs 100, which leaves 400.
    gameState.score = 500;
    game.tap(VkDown);
    game.press(VkDown);
    ASSERT_TRUE(game.runUntil([] { return arrow.y == CellTop(3) && gameState.stepFrame == 0; }));
    // The arrow on (10, 3) has laid (10, 1) and (10, 2). The cell it stands on is not trail yet.
    ASSERT_EQ(CountCells(Trail), 2);
    // Next tick the ball stands on (11, 2) with the trail cell (10, 2) beside it.
    PutBall(0, 12, 1, -1, 1);
    game.runToCellTick();
    EXPECT_EQ(CountCells(Trail), 0);
    EXPECT_EQ(arrow.x, CellLeft(10));
    EXPECT_EQ(arrow.y, CellTop(0));
    // Down is still held here, yet the arrow stands still on the tick that sends it back.
    EXPECT_EQ(arrow.dx, 0);
    EXPECT_EQ(arrow.dy, 0);
    EXPECT_EQ(gameState.score, 400);
    EXPECT_EQ(gameState.lifeMeter, 40u);
    EXPECT_EQ(balls[0].dx, -1) << "with the trail gone the ball flies on unreflected";
    EXPECT_EQ(balls[0].dy, 1);
}

TEST_F(Scenario, ACompletedCampaignLevelLeadsToTheNextAfter150Frames) {
    StartQuietCampaign();
    // One more than the 1584 open cells of a fresh board, so the first capture completes the level
    // whatever its size.
    gameState.emptyCellsAllowed = 1585;
    gameState.lifeMeter = 95;
    CutOffTopLeftPocket();
    EXPECT_EQ(phaseState.phase, PhaseLevelComplete);
    // 200 for the level and 180 for the 18 cells cut off.
    EXPECT_EQ(gameState.score, 200 + 180);
    EXPECT_EQ(gameState.lifeMeter, 99u);
    // The number moves on at once, while the board of the finished level is still up.
    EXPECT_EQ(gameState.levelNumber, 2);
    EXPECT_EQ(gameState.playStopped, 1);
    const Ball frozen = balls[0];
    // The frame that completed the level is the first of the 150. These 148 make 149, and the
    // single frame below is the last.
    game.runFrames(148);
    EXPECT_EQ(phaseState.phase, PhaseLevelComplete);
    EXPECT_EQ(balls[0].x, frozen.x) << "the movers stand still while the board counts";
    game.runFrames(1);
    EXPECT_EQ(phaseState.phase, PhaseLevelStart);
    EXPECT_EQ(gameState.ballCount, 1);
    EXPECT_EQ(gameState.bugCount, 2);
    EXPECT_EQ(gameState.emptyCellsAllowed, 95);
    EXPECT_EQ(gameState.waitForKey, 1);
    EXPECT_EQ(gameState.score, 380) << "the score carries over";
    EXPECT_EQ(CountCells(Empty), 1584);
}

TEST_F(Scenario, PauseInTheMiddleOfAStepResumesFromHalfWay) {
    game.startCampaign();
    game.tap(VkRight);
    game.press(VkRight);
    game.runFrames(20);
    // A step takes six frames, so at 3 each mover is half way between two cells.
    ASSERT_TRUE(game.runUntil([] { return gameState.stepFrame == 3; }));
    game.tap(VkP);
    game.runFrames(1);
    const Arrow arrowBefore = arrow;
    const Ball ballBefore = balls[0];
    const Bug bugBefore = bugs[0];
    game.runFrames(100);
    EXPECT_EQ(phaseState.phase, PhasePause);
    EXPECT_EQ(phaseState.boardActive, 1) << "the pause board stays until a key is pressed";
    EXPECT_EQ(arrow.x, arrowBefore.x);
    EXPECT_EQ(balls[0].x, ballBefore.x);
    EXPECT_EQ(bugs[0].y, bugBefore.y);
    EXPECT_EQ(gameState.stepFrame, 3);
    game.tap(VkOther);
    // Three frames take the step from 3 round to 0. At 2 pixels a frame the arrow covers the 6
    // pixels checked below.
    game.runFrames(3);
    EXPECT_EQ(gameState.stepFrame, 0) << "the step goes on where it stopped";
    EXPECT_EQ(phaseState.boardActive, 0) << "the pause board goes 3 frames after the key";
    EXPECT_TRUE(OnCellCorner(arrow.x, arrow.y));
    EXPECT_TRUE(OnCellCorner(balls[0].x, balls[0].y));
    EXPECT_TRUE(OnCellCorner(bugs[0].x, bugs[0].y));
    EXPECT_EQ(arrow.x, arrowBefore.x + 6);
}

// Each case opens the question, gives its answer and then presses Y as a probe. Y ends the game
// only if the question is still open, so "leaves" tells whether the answer kept it open.
TEST_F(Scenario, TheExitQuestion) {
    struct Case {
        const char* name;
        int answer;
        bool moveFirst;
        bool leaves;
    };
    const Case cases[] = {
        {"Y leaves", VkY, false, true},
        {"S keeps the question open", VkS, false, true},
        {"another key closes it at once", VkOther, false, false},
        {"M closes it too: in a game it is no music key", VkM, false, false},
        {"a direction key keeps it open until the movers move", VkRight, false, true},
        {"P pauses instead", VkP, false, false},
        {"Pause pauses instead", VkPause, false, false},
        {"movement closes it for good", VkRight, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness fresh;   // a game of its own for each case
        fresh.startCampaign();
        fresh.tap(VkEscape);
        fresh.runFrames(1);
        ASSERT_EQ(phaseState.phase, PhaseExitQuestion);
        // In the first case the Y below is itself the answer.
        if (c.answer != VkY) fresh.tap(c.answer);
        // Without this frame the answer and the Y arrive with no movement between them. The two
        // VkRight cases differ in nothing else.
        if (c.moveFirst) fresh.runFrames(1);
        fresh.tap(VkY);
        fresh.runFrames(1);
        EXPECT_EQ(appFlags.inGame, c.leaves ? 0 : 1);
    }
}

TEST_F(Scenario, TheExitQuestionLastsTenFramesOnceAKeyLetsItCount) {
    game.startCampaign();
    game.tap(VkEscape);
    game.runFrames(5);
    ASSERT_EQ(phaseState.phase, PhaseExitQuestion);
    EXPECT_EQ(phaseState.boardFrame, 0) << "waiting for a key, the board does not count";
    game.tap(VkS);   // lets play go on and keeps the question open
    // The five frames before S left the count at 0, so nine frames later the board is still up and
    // the tenth takes it down.
    game.runFrames(9);
    EXPECT_EQ(phaseState.boardActive, 1);
    game.runFrames(1);
    EXPECT_EQ(phaseState.boardActive, 0);
}

TEST_F(Scenario, PauseAndExitWaitWhileTheLevelCompleteBoardCounts) {
    StartQuietCampaign();
    gameState.emptyCellsAllowed = 1585;
    CutOffTopLeftPocket();
    ASSERT_EQ(phaseState.phase, PhaseLevelComplete);
    game.tap(VkP);
    game.tap(VkEscape);
    // One frame more than the 149 the board still needs. Neither key may shorten the count or take
    // the place of the level start that follows it.
    game.runFrames(150);
    EXPECT_EQ(phaseState.phase, PhaseLevelStart);
    EXPECT_EQ(gameState.levelNumber, 2);
}

// The ball about to come down on the arrow standing on (10, 0).
void BallOntoTheArrow() {
    // The ball's step of (-1, -1) from (11, 2) ends on (10, 1), the cell right below the arrow.
    PutArrow(10, 0);
    PutBall(0, 11, 2, -1, -1);
}

TEST_F(Scenario, GameOverEndsTheGameAndAsksForANameOnlyForAGoodCampaignScore) {
    struct Case {
        const char* name;
        int level;
        unsigned life;
        int scoreAboveTenth;
        bool asked;
        int frames;
    };
    // A campaign ends as the meter falls from 5 to 0, training as it rises from 94 to 99. After
    // the hit the scores are 301, 300 and 301, so the second case shows that a tie with place 10
    // is not enough.
    const Case cases[] = {
        {"campaign, better than place 10", 1, 5, 1, true, 250},
        {"campaign, equal to place 10", 1, 5, 0, false, 250},
        {"training", 0, 94, 1, false, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness fresh;   // a game of its own for each case
        highScoreTable.entries[9].finalScore = 300;
        scriptedDialogs.names.push_back("Ace");
        if (c.level) {
            fresh.startCampaign();
        } else {
            fresh.startTraining(0, 0, 3);
        }
        ASSERT_EQ(appFlags.inGame, 1);
        gameState.bugCount = 0;
        gameState.lifeMeter = c.life;
        BallOntoTheArrow();
        gameState.score = 300 + 50 + c.scoreAboveTenth;   // the hit takes 50
        // This key starts play without steering, so the arrow is still on (10, 0) when the ball
        // arrives.
        fresh.tap(VkOther);
        fresh.runToCellTick();
        ASSERT_EQ(phaseState.phase, PhaseGameOver);
        EXPECT_EQ(gameState.lifeMeter, c.level ? 0u : 99u);
        // The hit's own frame counts as the first. For 250 frames that makes 1 + 248 here, with
        // the game still on, and the next frame ends it.
        fresh.runFrames(c.frames - 2);
        EXPECT_EQ(appFlags.inGame, 1);
        fresh.runFrames(1);
        EXPECT_EQ(appFlags.inGame, 0);
        // The question takes the scripted name out of the queue, so an empty queue means it was
        // asked.
        EXPECT_EQ(scriptedDialogs.names.empty(), c.asked);
        EXPECT_EQ(highScoreTable.entries[0].playerName == "Ace", c.asked);
    }
}

TEST_F(Scenario, SwitchingAwayStopsEverythingAndPlayGoesOnWithoutAKey) {
    game.startCampaign();
    game.tap(VkOther);
    game.runFrames(10);
    game.activate(true);   // the screen is rebuilt once, and its picture surface kept from then on
    game.runFrames(1);
    const SurfaceHandle picture = pictureSurface;
    const Ball before = balls[0];
    const int frame = game.frame();
    // Even turns switch away and odd ones switch back. The last, i = 199, leaves the game active
    // after 100 round trips.
    for (int i = 0; i < 200; ++i) game.activate(i % 2 == 1);
    game.runFrames(1);
    EXPECT_EQ(game.frame(), frame + 1) << "no frame runs while switched away";
    EXPECT_EQ(appFlags.appActive, 1);
    EXPECT_EQ(gameState.waitForKey, 0);
    // One frame's movement of 2 pixels, so the ball neither jumped ahead nor lost its direction.
    EXPECT_EQ(balls[0].x, before.x + 2 * before.dx);
    EXPECT_NE(pictureSurface, 0u);
    // The same handle as before the switching shows that the surface was reused and not made again
    // each time.
    EXPECT_EQ(pictureSurface, picture);
}

TEST_F(Scenario, FromTheMenuThroughTwoLevelsToGameOverAndBack) {
    game.runFrames(30);   // the menu runs first
    StartQuietCampaign();
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // Each new level sets its own bugs, ball and allowance, so the quiet position is put back
        // on every turn. The first tap in CutOffTopLeftPocket then starts the waiting level.
        gameState.bugCount = 0;
        PutArrow(10, 0);
        PutBall(0, 40, 25, 1, 1);
        gameState.emptyCellsAllowed = 1585;
        CutOffTopLeftPocket();
        ASSERT_EQ(phaseState.phase, PhaseLevelComplete);
        game.runFrames(150);
        ASSERT_EQ(gameState.levelNumber, level + 1);
        ASSERT_EQ(phaseState.phase, PhaseLevelStart);
    }
    EXPECT_EQ(gameState.ballCount, 2);
    gameState.bugCount = 0;
    // Level 3 brings two balls. With one left, only the ball placed below can hit the arrow.
    gameState.ballCount = 1;
    gameState.lifeMeter = 5;
    BallOntoTheArrow();
    game.tap(VkOther);
    game.runToCellTick();
    EXPECT_EQ(phaseState.phase, PhaseGameOver);
    game.runFrames(250);
    EXPECT_EQ(appFlags.inGame, 0);
    EXPECT_EQ(appFlags.menuShown, 1);
    game.tap(VkS);   // menu keys work again
    game.runFrames(1);
    EXPECT_EQ(appFlags.soundOn, 0);
}

}   // namespace
