// What one cell tick does: the arrow standing still on open ground and coming
// onto claimed ground, a ball meeting the trail or the arrow and the rest of that
// tick, bugs meeting the arrow, the tick that completes a level, where each kind
// of bug may walk, and how often a crawler turns. Played through the main loop,
// with the movers placed so that the next frame's tick finds them where the case
// needs them.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/random.h"
#include "playfield/bugs.h"
#include "playfield/playfield.h"
#include "tests/game_harness.h"

using enum BugKind;
using enum CellCode;
using enum Heading;

namespace {

class Tick : public testing::Test {
protected:
    void SetUp() override { game.startQuietPlay(); }
    // Runs the frame whose cell tick finds every mover on the cell it is placed on now.
    void RunTheTick() {
        PlaceForTheNextTick();
        game.runFrames(1);
        ASSERT_EQ(gameState.stepFrame, 0);
    }
    GameHarness game;
};

// Stopped on open ground, the arrow's own cell becomes trail and it goes on
// laying: only claimed ground closes the trail.
TEST_F(Tick, AnArrowStandingOnOpenGroundKeepsLayingUntilItReachesTheFrame) {
    game.press(VkDown);
    game.runToCellTick();   // on the frame, steered down
    game.release(VkDown);
    game.runToCellTick();   // on open (20, 1), stopped
    ASSERT_EQ(arrow.y, CellTop(1));
    ASSERT_EQ(arrow.laying, 1);
    for (int tick = 0; tick < 3; ++tick) {
        game.runToCellTick();
        EXPECT_EQ(playfield.at(20, 1), Trail) << "tick " << tick;
        EXPECT_EQ(arrow.laying, 1) << "tick " << tick;
        EXPECT_EQ(CountCells(Empty), 1583) << "nothing claimed, tick " << tick;
        EXPECT_EQ(gameState.score, 500);
    }
    game.press(VkUp);
    game.runToCellTick();   // steered back up
    game.release(VkUp);
    game.runToCellTick();   // back on the frame: the trail closes
    EXPECT_EQ(arrow.y, CellTop(0));
    EXPECT_EQ(arrow.laying, 0);
    EXPECT_EQ(playfield.at(20, 1), Filled);
    EXPECT_EQ(CountCells(Trail), 0);
}

// What a ball at (10, 10) going down-right meets in each of the three cells
// ahead: the trail, which is erased so that the ball flies on unreflected, or the
// arrow, out on open ground (laying, its safe cell on the frame) or on claimed ground.
TEST_F(Tick, ABallMeetsTheTrailOrTheArrowInEachCellAhead) {
    enum Meets { TheTrail, TheArrowOnOpenGround, TheArrowOnClaimedGround };
    struct Case {
        const char* name;
        int col, row;
        Meets meets;
    };
    const Case cases[] = {
        {"trail ahead in x", 11, 10, TheTrail},
        {"trail ahead in y", 10, 11, TheTrail},
        {"trail diagonal", 11, 11, TheTrail},
        {"arrow ahead in x, open", 11, 10, TheArrowOnOpenGround},
        {"arrow ahead in y, open", 10, 11, TheArrowOnOpenGround},
        {"arrow diagonal, open", 11, 11, TheArrowOnOpenGround},
        {"arrow diagonal, claimed", 11, 11, TheArrowOnClaimedGround},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlayfield();
        gameState.score = 500;
        gameState.lifeMeter = 50;
        PutBall(0, 10, 10, 1, 1);
        PutArrow(c.meets == TheTrail ? 20 : c.col, c.meets == TheTrail ? 0 : c.row);
        arrow.laying = 0;
        if (c.meets == TheTrail) playfield.at(c.col, c.row) = Trail;
        if (c.meets == TheArrowOnClaimedGround) playfield.at(c.col, c.row) = Filled;
        if (c.meets == TheArrowOnOpenGround) {
            arrow.laying = 1;   // standing where it stood at the last tick
            arrow.trailCol = c.col;
            arrow.trailRow = c.row;
            arrow.safeX = CellLeft(11);
            arrow.safeY = CellTop(0);
        }
        RunTheTick();
        const bool trail = c.meets == TheTrail;
        EXPECT_EQ(gameState.score, trail ? 400 : 450);
        EXPECT_EQ(gameState.lifeMeter, trail ? 40u : 45u);
        EXPECT_EQ(arrow.laying, 0);
        EXPECT_EQ(CountCells(Trail), 0);
        if (trail) {
            EXPECT_EQ(balls[0].dx, 1);
            EXPECT_EQ(balls[0].dy, 1);
        }
        if (c.meets == TheArrowOnOpenGround) {
            EXPECT_EQ(arrow.x, CellLeft(11)) << "sent back to the frame";
            EXPECT_EQ(arrow.y, CellTop(0));
        }
    }
}

// A runner on its run along the top of the frame or down its left side, and
// the arrow standing on the frame: the bug meets it in the cell it is about to
// enter, or in its own.
TEST_F(Tick, ABugMeetsTheArrowInTheCellItStepsIntoOrItsOwn) {
    struct Case {
        const char* name;
        int col, row;
        Heading heading;
        int arrowCol, arrowRow, hits;
    };
    const Case cases[] = {
        {"along the row, into the arrow", 19, 0, Right, 20, 0, 1},
        {"down the column, into the arrow", 0, 9, Down, 0, 10, 1},
        {"two cells off", 18, 0, Right, 20, 0, 0},
        {"on the arrow's cell, leaving along the row", 20, 0, Right, 20, 0, 1},
        {"on the arrow's cell, leaving down the column", 0, 10, Down, 0, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameState.score = 500;
        gameState.lifeMeter = 50;
        PutArrow(c.arrowCol, c.arrowRow);
        Bug runner{CellLeft(c.col), CellTop(c.row), 0, 0, 11, Runner, c.heading, 2};
        PlayReport report;
        BugStep(runner, ArrowCell{c.arrowCol, c.arrowRow}, report);
        EXPECT_EQ(gameState.score, 500 - 40 * c.hits);
        EXPECT_EQ(gameState.lifeMeter, 50u - 2 * c.hits);
    }
}

// A ball that meets the arrow out on open ground sends it back; the rest of that
// tick leaves the arrow, the trail and the bugs alone, though a key is held and
// a runner is in the middle of its run.
TEST_F(Tick, AfterABallMeetsTheArrowTheTickSkipsTheTrailTheSteeringAndTheBugs) {
    // The arrow went down from the frame at (20, 0) and stands on (20, 3), the
    // cells above it trail; the ball comes at it from the diagonal.
    for (int row = 1; row <= 2; ++row) playfield.at(20, row) = Trail;
    PutArrow(20, 3);
    arrow.safeX = CellLeft(20);
    arrow.safeY = CellTop(0);
    arrow.laying = 1;
    arrow.trailCol = 20;
    arrow.trailRow = 3;
    PutBall(0, 21, 4, -1, -1);
    gameState.bugCount = 1;
    bugs[0] = Bug{CellLeft(30), CellTop(0), 1, 0, 11, Runner, Right, 2};
    game.press(VkRight);
    RunTheTick();
    EXPECT_EQ(gameState.score, 450) << "the arrow hit alone";
    EXPECT_EQ(arrow.y, CellTop(0));
    EXPECT_EQ(arrow.laying, 0) << "the cell it was sent back from is not laid";
    EXPECT_EQ(arrow.dx, 0) << "not steered by the held key";
    EXPECT_EQ(CountCells(Trail), 0);
    EXPECT_EQ(bugs[0].dx, 1) << "the runner goes on untested";
    EXPECT_EQ(bugs[0].stepsLeft, 2);
    game.runToCellTick();
    EXPECT_EQ(CountCells(Trail), 0) << "no trail laid where it stood";
    EXPECT_EQ(arrow.dx, 1) << "steered at the next tick";
    EXPECT_EQ(bugs[0].stepsLeft, 1);
}

// The tick that completes the level still runs the bugs: a runner steps onto
// the arrow back on the frame at (20, 0) from its one cell out at (20, 1).
TEST_F(Tick, TheBugsStillRunInTheTickThatCompletesTheLevel) {
    gameState.emptyCellsAllowed = 1585;   // any capture completes the level
    PutArrow(20, 0);
    arrow.dy = -1;
    arrow.laying = 1;
    arrow.trailCol = 20;
    arrow.trailRow = 1;
    gameState.bugCount = 1;
    bugs[0] = Bug{CellLeft(21), CellTop(0), 0, 0, 11, Runner, Left, 2};
    RunTheTick();
    EXPECT_EQ(phaseState.phase, PhaseLevelComplete);
    EXPECT_EQ(bugs[0].dx, -1);
    EXPECT_EQ(gameState.score, 500 + 200 - 40) << "nothing claimed but the trail, the level, the bug";
    EXPECT_EQ(gameState.lifeMeter, 50u + 10 - 2);
}

// Claimed ground of either kind is safe ground: the arrow stops laying and a hit
// sends it back there.
TEST_F(Tick, AnArrowOnClaimedGroundOfEitherKindIsSafeThere) {
    for (CellCode ground : {Filled, Interior}) {
        SCOPED_TRACE(ground == Filled ? "filled" : "interior");
        ResetPlayfield();
        for (int col = 19; col <= 21; ++col)
            for (int row = 9; row <= 11; ++row) playfield.at(col, row) = Filled;
        playfield.at(20, 10) = ground;
        PutArrow(20, 10);
        arrow.dy = -1;   // coming up from (20, 11)
        arrow.laying = 0;
        arrow.safeX = CellLeft(20);
        arrow.safeY = CellTop(11);
        RunTheTick();
        EXPECT_EQ(arrow.laying, 0);
        EXPECT_EQ(arrow.safeX, CellLeft(20));
        EXPECT_EQ(arrow.safeY, CellTop(10));
    }
}

// Wanderers and runners walk onto any claimed cell; crawlers only onto the band
// of filled cells, never into the interior. The bug stands on filled (20, 10)
// with interior cells on all four sides.
TEST_F(Tick, OnlyTheCrawlerKeepsOutOfTheInterior) {
    ResetPlayfield();
    for (int col = 18; col <= 22; ++col)
        for (int row = 8; row <= 12; ++row) playfield.at(col, row) = Filled;
    for (auto [col, row] : {std::pair{21, 10}, {19, 10}, {20, 11}, {20, 9}}) playfield.at(col, row) = Interior;
    for (BugKind kind : {Crawler, Wanderer, Runner}) {
        SCOPED_TRACE(static_cast<int>(kind));
        for (int i = 0; i < 40; ++i) {
            Bug bug{CellLeft(20), CellTop(10), 0, 0, 9 + static_cast<int>(kind), kind, NoHeading, 0};
            PlayReport report;
            BugStep(bug, ArrowCell{1, 1}, report);
            ASSERT_EQ(bug.dx != 0 || bug.dy != 0, kind != Crawler) << "draw " << i;
        }
    }
}

// A crawler's turns that go by chance, for each of a few thousand values drawn
// from a known state of the generator: heading right with claimed cells below
// and above it turns down unless the draw from 0..2 is 1; heading left with
// claimed cells above and to its left it turns up unless the draw from 0..3 is 1.
TEST(CrawlerChances, TurnsExactlyAsEachDrawnValueSays) {
    struct Case {
        const char* name;
        Heading heading;
        int drawnBelow;
        Heading turn, orElse;
        int expectedTurns;
    };
    const Case cases[] = {
        {"right: down 2 in 3", Right, 3, Down, Up, 2000},
        {"left: up 3 in 4", Left, 4, Up, Left, 2250},
    };
    constexpr int Draws = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramRecords();
        ResetPlayfield();
        for (auto [col, row] : {std::pair{20, 10}, {20, 11}, {20, 9}, {19, 10}}) playfield.at(col, row) = Filled;
        SetRandomState(20261218u);
        int turns = 0;
        for (int i = 0; i < Draws; ++i) {
            const uint32_t state = RandomState();
            const int drawn = RandomInRange(0, c.drawnBelow);
            const uint32_t afterOneDraw = RandomState();
            SetRandomState(state);
            Bug crawler{CellLeft(20), CellTop(10), 0, 0, 9, Crawler, c.heading, 0};
            PlayReport report;
            BugStep(crawler, ArrowCell{1, 1}, report);
            ASSERT_EQ(crawler.heading, drawn != 1 ? c.turn : c.orElse) << "draw " << i << " gave " << drawn;
            ASSERT_EQ(RandomState(), afterOneDraw) << "one draw a step";
            turns += crawler.heading == c.turn;
        }
        EXPECT_NEAR(turns, c.expectedTurns, Draws / 50.0) << "the odds over " << Draws << " draws";
    }
}

}   // namespace
