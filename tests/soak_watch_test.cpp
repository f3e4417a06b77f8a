// The soak's own judge of a frame, shown a frame of the real game and then the
// same frame with its outcome broken as a faulty game would leave it.
#include <gtest/gtest.h>

#include <functional>

#include "core/game_state.h"
#include "playfield/playfield.h"
#include "tests/game_harness.h"
#include "tests/soak_play.h"
#include "tests/soak_watch.h"

using enum BugKind;
using enum CellCode;
using enum Heading;

namespace {

// The arrow went down column `col` from the top of the frame, laying trail on
// rows 1 .. `lastRow` - 1, and stood on open (col, lastRow) at the last tick.
void PutTheArrowOutOnItsTrail(int col, int lastRow) {
    for (int row = 1; row < lastRow; ++row) playfield.at(col, row) = Trail;
    PutArrow(col, lastRow);
    arrow.laying = 1;
    arrow.trailCol = col;
    arrow.trailRow = lastRow;
    arrow.safeY = CellTop(0);
}

// Down column 10 to the bottom of the frame, cutting off columns 1..9; the ball
// is to the right.
void TheTrailCloses() {
    PutTheArrowOutOnItsTrail(10, 33);
    arrow.y = CellTop(34);
    arrow.dy = 1;
    PlaceForTheNextTick();
}

// Stopped on open (20, 3).
void TheArrowStandsOnOpenGround() {
    PutTheArrowOutOnItsTrail(20, 3);
    PlaceForTheNextTick();
}

// As above, with a ball coming at the arrow from the diagonal and a runner
// going along the top of the frame.
void ABallMeetsTheArrow() {
    PutTheArrowOutOnItsTrail(20, 3);
    PutBall(0, 21, 4, -1, -1);
    gameState.bugCount = 1;
    bugs[0] = Bug{CellLeft(30), CellTop(0), 1, 0, 11, Runner, Right, 2};
    PlaceForTheNextTick();
}

void HalfWayThroughAStep() { gameState.stepFrame = 2; }

TEST(SoakWatch, JudgesAFrameByWhatItDidToTheBoard) {
    const struct {
        const char* name;
        void (*setUp)();
        std::function<void(BoardView&)> breakIt;
        const char* reported;   // the start of the report; "" when the frame keeps the rules
    } cases[] = {
        {"a capture as played", TheTrailCloses, [](BoardView&) {}, ""},
        {"a capture that does nothing", TheTrailCloses,
         [](BoardView& after) {
             for (int col = 1; col <= 9; ++col)
                 for (int row = 1; row <= 33; ++row) after.cells[col * BoardRows + row] = Empty;
         },
         "closed trail left open cell 1,1, in a region without a ball"},
        {"a trail that never clears", TheTrailCloses, [](BoardView& after) { after.cells[10 * BoardRows + 5] = Trail; },
         "trail at cell 10,5 while the arrow is not laying"},
        {"a capture whose score does not move", TheTrailCloses,
         [](BoardView& after) { after.score = 500, after.decayTicks = 59; }, "score 500 and decay 59 after a tick"},
        {"a capture that misses the end of the level", TheTrailCloses,
         [](BoardView& after) { after.emptyCellsAllowed = 1584; }, "the level goes on with 1254 open cells"},
        {"a standing arrow as played", TheArrowStandsOnOpenGround, [](BoardView&) {}, ""},
        {"a standing arrow that closes its trail", TheArrowStandsOnOpenGround,
         [](BoardView& after) {
             for (int row = 1; row <= 3; ++row) after.cells[20 * BoardRows + row] = Filled;
             after.arrow.laying = 0;
         },
         "in a tick without a capture: cell 20,1 holds 1, not 8"},
        {"a standing arrow that stops laying", TheArrowStandsOnOpenGround,
         [](BoardView& after) { after.arrow.laying = 0; }, "trail at cell 20,1 while the arrow is not laying"},
        {"a ball hit as played", ABallMeetsTheArrow, [](BoardView&) {}, ""},
        {"a ball hit that steers the arrow", ABallMeetsTheArrow, [](BoardView& after) { after.arrow.dx = 1; },
         "the arrow steered in the tick of a ball hit"},
        {"a ball hit that moves the bugs on", ABallMeetsTheArrow, [](BoardView& after) { after.bugs[0].stepsLeft = 1; },
         "bug 0 chose a step in the tick of a ball hit"},
        {"a ball hit that costs no points", ABallMeetsTheArrow, [](BoardView& after) { after.score = 500; },
         "score 500 and decay 29 after a tick from score 500"},
        {"a ball hit that leaves the trail", ABallMeetsTheArrow,
         [](BoardView& after) { after.cells[20 * BoardRows + 1] = Trail, after.arrow.laying = 1; },
         "after a ball hit: cell 20,1 holds 8, not 0"},
        {"a step as played", HalfWayThroughAStep, [](BoardView&) {}, ""},
        {"points lost between ticks", HalfWayThroughAStep, [](BoardView& after) { --after.score; },
         "score 499 from 500 between cell ticks"},
        {"a cell claimed between ticks", HalfWayThroughAStep,
         [](BoardView& after) { after.cells[5 * BoardRows + 5] = Filled; }, "between cell ticks: cell 5,5 holds 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        game.startQuietPlay();
        c.setUp();
        const BoardView before = ViewOfTheGame();
        game.runFrames(1);
        BoardView after = ViewOfTheGame();
        c.breakIt(after);
        const std::string broken = JudgeFrame(before, after).broken;
        if (*c.reported == 0)
            EXPECT_EQ(broken, "");
        else
            EXPECT_EQ(broken.rfind(c.reported, 0), 0u) << broken;
    }
}

TEST(SoakWatch, ALongRunWithoutACaptureOrACompletedLevelFails) {
    const struct {
        long frames, captures;
        int levelsCompleted;
        const char* missing;
    } cases[] = {
        {FramesToSeeACapture - 1, 0, 0, ""},        {FramesToSeeACapture, 0, 0, "no capture in"},
        {FramesToSeeALevelCompleted - 1, 3, 0, ""}, {FramesToSeeALevelCompleted, 300, 0, "no level completed in"},
        {200000, 0, 20, "no capture in"},           {200000, 500, 20, ""},
    };
    for (const auto& c : cases) {
        SoakTally tally;
        tally.frames = c.frames;
        tally.captures = c.captures;
        tally.levelsCompleted = c.levelsCompleted;
        const std::string missing = MissingFromTheRun(tally);
        if (*c.missing == 0)
            EXPECT_EQ(missing, "") << c.frames << " frames";
        else
            EXPECT_EQ(missing.rfind(c.missing, 0), 0u) << c.frames << " frames: " << missing;
    }
}

}   // namespace
