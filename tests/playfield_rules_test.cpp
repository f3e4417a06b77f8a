// The rules that are tables: level plans, hits, bounces, the crawler's turns,
// the capture on small boards, and what a tick reports. The rules run on the
// records alone, with no display, sound or data files.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_state.h"
#include "core/random.h"
#include "game/levels.h"
#include "playfield/bugs.h"
#include "playfield/capture.h"
#include "playfield/cell_tick.h"
#include "playfield/hits.h"
#include "playfield/level_board.h"
#include "playfield/playfield.h"
#include "tests/game_harness.h"

using enum BugKind;
using enum CellCode;
using enum Heading;

namespace {

// Gives each case the same start: fresh records, campaign level 1, a life meter of 50 and an empty
// board. A case then writes straight into the shared records (gameState, arrow, balls, bugs,
// playfield), calls one rule, and reads back the records and the PlayReport. SetUp runs once per
// test and not once per table row, so a loop over rows has to restore for itself whatever the row
// before it changed.
class Rules : public testing::Test {
protected:
    // A campaign at level 1 on a board with the frame claimed and no movers.
    void SetUp() override {
        ResetGameRecords();
        ClearPlayfieldRecords();
        ResetRandom();
        // The level and the meter are set after the records are reset, so that the reset cannot
        // undo them.
        gameState.levelNumber = 1;
        gameState.lifeMeter = 50;
        ResetPlayfield();
    }
    PlayReport unheard;   // for the steps whose report the case does not read
};

// Copies just the first effectCount entries, so a single comparison checks which effects were
// reported, how many and in what order. The column of each effect is dropped; a case that needs it
// reads report.effects itself.
std::vector<SoundEffect> EffectsOf(const PlayReport& report) {
    std::vector<SoundEffect> effects;
    effects.reserve(report.effectCount);
    for (int i = 0; i < report.effectCount; ++i) effects.push_back(report.effects[i].effect);
    return effects;
}

TEST_F(Rules, LevelPlans) {
    struct Case {
        int level, balls, bugs, allowed, tileSet, picture;
    };
    // In the campaign rows the allowance follows the ball count: 180 / 2 = 90 a ball at level 3,
    // 280 / 4 = 70 at level 7, and 55 a ball at levels 10, 11, 19 and 20. From level 20 to 36 it
    // falls from 495 to 351, which is 9 a level. One more step would give 342, but level 37
    // expects 350 and so does level 500, so these rows pin the lower limit. Levels 20 and above
    // expect -1 for both tile set and picture.
    const Case cases[] = {
        {1, 1, 1, 100, 0, 0},     {2, 1, 2, 95, 1, 1},      {3, 2, 2, 180, 2, 2},      {7, 4, 4, 280, 2, 3},
        {10, 5, 6, 275, 5, 2},    {11, 6, 6, 330, 4, 4},    {19, 10, 10, 550, 5, 5},   {20, 9, 10, 495, -1, -1},
        {36, 9, 10, 351, -1, -1}, {37, 9, 10, 350, -1, -1}, {500, 9, 10, 350, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        const LevelPlan plan = PlanOfLevel(c.level);
        EXPECT_EQ(plan.balls, c.balls);
        EXPECT_EQ(plan.bugs, c.bugs);
        EXPECT_EQ(plan.emptyCellsAllowed, c.allowed);
        EXPECT_EQ(plan.tileSet, c.tileSet);
        EXPECT_EQ(plan.picture, c.picture);
    }
    // Level 0 is training, whose plan comes from trainingOptions. PlanOfLevel(0) reads this global
    // at each call, so assigning new options between the calls is enough to change the plan from
    // 200 allowed cells to 480.
    trainingOptions = TrainingOptions{};
    const LevelPlan training = PlanOfLevel(0);
    EXPECT_EQ(training.balls, 2);
    EXPECT_EQ(training.bugs, 4);
    EXPECT_EQ(training.emptyCellsAllowed, 200);
    trainingOptions = TrainingOptions{7, 7, 0};
    EXPECT_EQ(PlanOfLevel(0).emptyCellsAllowed, 8 * 60);
    EXPECT_EQ(PlanOfLevel(0).bugs, 0);
}

TEST_F(Rules, ALevelsBoardPlacesEveryMoverWhereItMayStart) {
    // The levels are set up one after another with no reset in between, so SetUpBoard must itself
    // clear away the claimed cells and movers of the level before.
    for (int level : {19, 0, 25}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const LevelPlan plan = PlanOfLevel(level);
        SetUpBoard(plan.balls, plan.bugs, plan.emptyCellsAllowed);
        EXPECT_EQ(gameState.ballCount, plan.balls);
        EXPECT_EQ(gameState.bugCount, plan.bugs);
        EXPECT_EQ(gameState.emptyCellsAllowed, plan.emptyCellsAllowed);
        // With 50 columns and 35 rows this is 2 * 85 - 4 = 166; the 4 takes off the corners, which
        // belong to both a row and a column.
        EXPECT_EQ(CountCells(Filled), 2 * (BoardCols + BoardRows) - 4) << "only the frame is claimed";
        EXPECT_EQ(arrow.y, CellTop(0));
        EXPECT_GE(CellColumnAt(arrow.x), 8);
        EXPECT_LE(CellColumnAt(arrow.x), 41);
        EXPECT_EQ(arrow.frame, 4);
        for (int i = 0; i < gameState.ballCount; ++i) {
            EXPECT_GE(CellColumnAt(balls[i].x), 3);
            EXPECT_LE(CellColumnAt(balls[i].x), 46);
            EXPECT_GE(CellRowAt(balls[i].y), 3);
            EXPECT_LE(CellRowAt(balls[i].y), 31);
            // No two balls may start at the same x, even on different rows. Comparing with the
            // earlier balls alone visits each pair once.
            for (int j = 0; j < i; ++j) EXPECT_NE(balls[i].x, balls[j].x) << "balls " << j << " and " << i;
        }
        for (int i = 0; i < gameState.bugCount; ++i) {
            const int col = CellColumnAt(bugs[i].x), row = CellRowAt(bugs[i].y);
            // Bugs start on the bottom row or on either side column. The next check also rules out
            // the two top corners, which keeps them off the top row, where the arrow starts.
            EXPECT_TRUE(row == 34 || col == 0 || col == 49) << "bug " << i;
            EXPECT_NE(row, 0);
            EXPECT_EQ(bugs[i].heading, NoHeading);
            // The picture follows from the kind. The bugs built by hand in later cases use the
            // same numbering: 9 for a Crawler, 10 for a Wanderer, 11 for a Runner.
            EXPECT_EQ(bugs[i].frame, 9 + static_cast<int>(bugs[i].kind));
        }
        EXPECT_EQ(bugs[gameState.bugCount].x, 0) << "a slot beyond the bug count is in use";
    }
}

TEST_F(Rules, HitsMoveTheLifeMeterByKindAndMode) {
    struct Case {
        int level;
        HitKind kind;
        unsigned before, after;
        bool gameOver;
    };
    // In the campaign a hit takes 10, 5 or 2 off the meter, stopping at 0, and reaching 0 ends the
    // game: 9 - 10 gives 0, not a wrapped unsigned value. In training the meter counts damage
    // upwards, and a hit from the fatal mark on fills it to 99. The marks are 88, 94 and 97, so a
    // trail hit at 88 gives 99 although 88 + 10 is 98, while one at 87 gives 97 and play goes on.
    const Case cases[] = {
        {1, HitBallOnTrail, 10, 0, true},   {1, HitBallOnTrail, 9, 0, true},   {1, HitBallOnTrail, 11, 1, false},
        {1, HitBallOnArrow, 5, 0, true},    {1, HitBallOnArrow, 6, 1, false},  {1, HitBugOnArrow, 2, 0, true},
        {1, HitBugOnArrow, 1, 0, true},     {1, HitBugOnArrow, 50, 48, false}, {0, HitBallOnTrail, 88, 99, true},
        {0, HitBallOnTrail, 87, 97, false}, {0, HitBallOnArrow, 94, 99, true}, {0, HitBallOnArrow, 93, 98, false},
        {0, HitBugOnArrow, 97, 99, true},   {0, HitBugOnArrow, 96, 98, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " kind " << c.kind << " before " << c.before);
        gameState.levelNumber = c.level;
        gameState.score = 500;
        gameState.lifeMeter = c.before;
        // PutArrow also fixes the cell a hit sends the arrow back to. Writing x and y afterwards
        // moves the arrow but not that cell, which is why it must end at (20, 0) and not where it
        // was hit.
        PutArrow(20, 0);
        arrow.x = CellLeft(20);
        arrow.y = CellTop(5);   // out on open ground
        arrow.dx = 1;
        arrow.laying = 1;
        playfield.at(20, 1) = Trail;
        PlayReport report;
        ApplyHit(c.kind, report);
        EXPECT_EQ(gameState.lifeMeter, c.after);
        EXPECT_EQ(report.gameOver, c.gameOver);
        // A hit that does not end the game adds no effect of its own to the report, so the
        // expected list is empty then.
        EXPECT_EQ(EffectsOf(report), c.gameOver ? std::vector{SoundGameOver} : std::vector<SoundEffect>{});
        EXPECT_TRUE(report.lifeChanged && report.cellsChanged);
        EXPECT_EQ(gameState.score, 500) << "a hit's score penalty belongs to the tick";
        EXPECT_EQ(CountCells(Trail), 0);
        EXPECT_EQ(arrow.x, CellLeft(20));
        EXPECT_EQ(arrow.y, CellTop(0));
        EXPECT_EQ(arrow.dx, 0);
        EXPECT_EQ(arrow.laying, 0);
    }
}

TEST_F(Rules, BallHitsCostPointsAboveTheirThresholdsTrailFirstAndTheScoreStillDecays) {
    // The ball stands on (10, 10) moving down-right; the trail lies ahead in x, the arrow
    // on the cell ahead in y (out on open ground, sent back to (30, 0) by the hit).
    struct Case {
        const char* name;
        bool trail, arrowAhead;
        int scoreBefore;
        unsigned decayBefore;
        int scoreAfter;
    };
    // A trail hit costs 100 points when the score is above 120, an arrow hit 50 when it is above
    // 60. The fifth row proves the order: 170 - 100 = 70, still above 60, then 70 - 50 = 20. With
    // the arrow first, 170 - 50 = 120 would no longer be above the trail's threshold and the score
    // would stay at 120. In the last row decayTicks runs out in the same tick: 200 - 50 - 1 = 149.
    const Case cases[] = {
        {"trail, at its threshold", true, false, 120, 5, 120}, {"trail, above it", true, false, 121, 5, 21},
        {"arrow, at its threshold", false, true, 60, 5, 60},   {"arrow, above it", false, true, 61, 11, 11},
        {"trail tested before arrow", true, true, 170, 5, 20}, {"the hit's tick decays too", false, true, 200, 1, 149},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlayfield();
        // Refilled for each row, because the hits add up: at 10 for a trail hit and 5 for an arrow
        // hit, the six rows together would use up the whole 50 and end the game in the last one.
        gameState.lifeMeter = 50;
        gameState.ballCount = 1;
        PutBall(0, 10, 10, 1, 1);
        PutArrow(30, 0);
        if (c.trail) playfield.at(11, 10) = Trail;
        if (c.arrowAhead) {
            arrow.x = CellLeft(10);
            arrow.y = CellTop(11);
        }
        gameState.score = c.scoreBefore;
        gameState.decayTicks = c.decayBefore;
        CellTick({});
        EXPECT_EQ(gameState.score, c.scoreAfter);
        EXPECT_EQ(arrow.x, CellLeft(30)) << "the hit sent the arrow back";
    }
}

TEST_F(Rules, SteeringAndTheOwnTrailPenalty) {
    // The arrow stands on the frame at (20, 0) with these keys held; a trail cell
    // to its right or below blocks it.
    struct Case {
        const char* name;
        Steering keys;
        bool trailRight, trailBelow;
        int scoreBefore;
        int dx, dy, frame, scoreAfter;
    };
    // When two keys are held, the sideways one wins. A blocked arrow stays put but still turns to
    // face the key, as frame 5 for down shows. Being blocked costs one point as long as the score
    // is above 10: 12 gives 11, 11 gives 10, and 10 stays.
    const Case cases[] = {
        {"up and right: right wins", {.right = true, .up = true}, false, false, 100, 1, 0, 4, 100},
        {"down and left: left wins", {.down = true, .left = true}, false, false, 100, -1, 0, 6, 100},
        {"blocked by the trail", {.right = true}, true, false, 12, 0, 0, 4, 11},
        {"blocked at 11", {.down = true}, false, true, 11, 0, 0, 5, 10},
        {"blocked at 10 costs nothing", {.right = true}, true, false, 10, 0, 0, 4, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlayfield();
        PutArrow(20, 0);
        arrow.frame = 4;
        arrow.laying = 0;
        if (c.trailRight) playfield.at(21, 0) = Trail;
        if (c.trailBelow) playfield.at(20, 1) = Trail;
        gameState.score = c.scoreBefore;
        // Far enough from running out that the tick takes no decay point, so a lost point can come
        // only from the blocked move.
        gameState.decayTicks = 5;
        CellTick(c.keys);
        EXPECT_EQ(arrow.dx, c.dx);
        EXPECT_EQ(arrow.dy, c.dy);
        EXPECT_EQ(arrow.frame, c.frame);
        EXPECT_EQ(gameState.score, c.scoreAfter);
    }
}

TEST_F(Rules, TheScoreStartsToDecayAtTheFiftiethTickOfALevel) {
    SetUpBoard(0, 0, 0);
    gameState.score = 100;
    // The first point goes at tick 50 and the next at tick 60, so the wait is 50 ticks at first
    // and 10 after that. Each pair of checks brackets the tick on which the score drops.
    const struct { int tick, score; } checks[] = {{49, 100}, {50, 99}, {59, 99}, {60, 98}};
    int tick = 0;
    for (const auto& check : checks) {
        // The tick count carries on from one check to the next, so the checks must be listed in
        // rising order; the whole case plays 60 ticks.
        while (tick < check.tick) {
            CellTick({});
            ++tick;
        }
        EXPECT_EQ(gameState.score, check.score) << "after tick " << tick;
    }
}

TEST_F(Rules, BugsOtherThanTheCrawlerNeverStepOntoTheTrail) {
    // The bug stands on claimed (20, 10), walled in by trail on every side.
    for (BugKind kind : {Wanderer, Runner}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ResetPlayfield();
        playfield.at(20, 10) = Filled;
        for (auto [col, row] : {std::pair{21, 10}, {19, 10}, {20, 11}, {20, 9}}) playfield.at(col, row) = Trail;
        // A bug's choice of heading can go by chance, so one try proves little. The bug is rebuilt
        // before each try, so that all 40 start from the same state.
        for (int i = 0; i < 40; ++i) {
            bugs[0] = Bug{CellLeft(20), CellTop(10), 0, 0, 9 + static_cast<int>(kind), kind, NoHeading, 0};
            // BugStep takes the arrow's cell as an argument and does not need the arrow placed.
            // (1, 1) is far from the bug, so no meeting disturbs the step.
            BugStep(bugs[0], ArrowCell{1, 1}, unheard);
            ASSERT_EQ(bugs[0].dx, 0);
            ASSERT_EQ(bugs[0].dy, 0);
        }
    }
}

TEST_F(Rules, ARunnerBlockedAfterOneCellStandsAndStartsAFreshRun) {
    ResetPlayfield();
    playfield.at(20, 20) = Filled;   // open ground all round
    // Two steps left means one cell of the three-cell run is done. With no claimed cell around it
    // the bug has no way to go whichever heading it draws, so the outcome is certain: it stands
    // with no heading and a full run of 3 ahead of it.
    bugs[0] = Bug{CellLeft(20), CellTop(20), 1, 0, 11, Runner, Right, 2};
    BugStep(bugs[0], ArrowCell{1, 1}, unheard);
    EXPECT_EQ(bugs[0].dx, 0);
    EXPECT_EQ(bugs[0].dy, 0);
    EXPECT_EQ(bugs[0].heading, NoHeading);
    EXPECT_EQ(bugs[0].stepsLeft, 3);
}

TEST_F(Rules, BallsBounceOffClaimedCells) {
    // The ball stands on (10, 10) moving down-right; the cells marked are claimed.
    struct Case {
        const char* name;
        bool sideX, sideY, corner;
        int dx, dy;
    };
    // The two sides are judged first, and each claimed side reverses its own direction. The corner
    // matters only when both sides are open, and then it reverses both. So a side in x with a
    // claimed corner turns (1, 1) into (-1, 1), not (-1, -1).
    const Case cases[] = {
        {"inner corner", true, true, false, -1, -1}, {"both sides and corner", true, true, true, -1, -1},
        {"side in x", true, false, true, -1, 1},     {"side in y", false, true, true, 1, -1},
        {"corner only", false, false, true, -1, -1}, {"open", false, false, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlayfield();
        if (c.sideX) playfield.at(11, 10) = Filled;
        if (c.sideY) playfield.at(10, 11) = Filled;
        if (c.corner) playfield.at(11, 11) = Filled;
        int dx = 1, dy = 1;
        // BounceBall changes dx and dy in place and leaves the moving to its caller.
        BounceBall(10, 10, dx, dy);
        EXPECT_EQ(dx, c.dx);
        EXPECT_EQ(dy, c.dy);
    }
}

TEST_F(Rules, ABallInACorridorBesideTheFrameNeverPointsAtTheFrame) {
    struct Case {
        int col, row, dx, dy, wallCol, wallRow;
    };
    // Open corridors one cell wide beside each side of the frame, walled by a claimed line.
    const Case cases[] = {{1, 10, 1, 1, 2, -1}, {48, 10, -1, 1, 47, -1}, {10, 1, 1, 1, -1, 2}, {10, 33, 1, -1, -1, 32}};
    // Simply reversing off the wall would fail here: the ball at (1, 10) meets the wall at column
    // 2, and turning back would aim it at column 0, the frame. The case does not fix which
    // direction results, only that the next cell lies within columns 1 to 48 and rows 1 to 33. A
    // wallCol or wallRow of -1 means there is no such wall.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball at " << c.col << "," << c.row);
        ResetPlayfield();
        for (int i = 1; i < 48; ++i) {
            if (c.wallCol >= 0 && i < 34) playfield.at(c.wallCol, i) = Filled;
            if (c.wallRow >= 0) playfield.at(i, c.wallRow) = Filled;
        }
        int dx = c.dx, dy = c.dy;
        BounceBall(c.col, c.row, dx, dy);
        const int nextCol = c.col + dx, nextRow = c.row + dy;
        EXPECT_GE(nextCol, 1);
        EXPECT_LE(nextCol, 48);
        EXPECT_GE(nextRow, 1);
        EXPECT_LE(nextRow, 33);
    }
}

TEST_F(Rules, CrawlerTurns) {
    // The crawler stands on (20, 10) of a board claimed where marked; RandomInRange
    // decides the turns that go by chance, so each case is run until both outcomes show.
    struct Case {
        const char* name;
        Heading heading;
        bool below, above, left, right;
        Heading expected, orElse;
    };
    // expected and orElse are the two outcomes allowed. Where they differ the turn goes by chance;
    // where they are equal it is certain. The last row shows that a crawler heading up does not
    // turn left even when that is the only claimed neighbour: it loses its heading instead.
    const Case cases[] = {
        {"right, claimed below and above", Right, true, true, false, true, Down, Up},
        {"right, claimed below only", Right, true, false, false, true, Down, Right},
        {"right, claimed above only", Right, false, true, false, true, Up, Up},
        {"down, claimed to the left", Down, true, false, true, false, Left, Left},
        {"down, no left turn", Down, true, false, false, true, Down, Down},
        {"left, claimed above", Left, false, true, true, false, Up, Left},
        {"up, claimed to the right", Up, false, true, true, true, Right, Right},
        {"up, nothing to walk on", Up, false, false, true, false, NoHeading, NoHeading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlayfield();
        playfield.at(20, 10) = Filled;
        if (c.below) playfield.at(20, 11) = Filled;
        if (c.above) playfield.at(20, 9) = Filled;
        if (c.left) playfield.at(19, 10) = Filled;
        if (c.right) playfield.at(21, 10) = Filled;
        bool sawExpected = false, sawOrElse = false;
        // 200 tries give both outcomes of a chance turn room to appear, while the assertion inside
        // stops at the first heading that is neither. The bug is rebuilt each time because BugStep
        // overwrites its heading.
        for (int i = 0; i < 200; ++i) {
            bugs[0] = Bug{CellLeft(20), CellTop(10), 0, 0, 9, Crawler, c.heading, 0};
            BugStep(bugs[0], ArrowCell{1, 1}, unheard);
            ASSERT_TRUE(bugs[0].heading == c.expected || bugs[0].heading == c.orElse)
                << "heading " << static_cast<int>(bugs[0].heading);
            sawExpected |= bugs[0].heading == c.expected;
            sawOrElse |= bugs[0].heading == c.orElse;
        }
        EXPECT_TRUE(sawExpected && sawOrElse);
    }
    // Standing on land a capture walled in, the crawler is pushed right.
    ResetPlayfield();
    playfield.at(20, 10) = Interior;
    bugs[0] = Bug{CellLeft(20), CellTop(10), 0, 0, 9, Crawler, Left, 0};
    BugStep(bugs[0], ArrowCell{1, 1}, unheard);
    // The push sets the movement alone. The heading stays Left, so for this step the bug moves
    // against its own heading.
    EXPECT_EQ(bugs[0].dx, 1);
    EXPECT_EQ(bugs[0].heading, Left);
}

TEST_F(Rules, RunnerRunsThreeCellsThenChoosesAgain) {
    ResetPlayfield();
    for (int col = 0; col < BoardCols; ++col) playfield.at(col, 20) = Filled;
    bugs[0] = Bug{CellLeft(20), CellTop(20), 0, 0, 11, Runner, Right, 3};
    for (int step = 0; step < 3; ++step) {
        BugStep(bugs[0], ArrowCell{1, 1}, unheard);
        EXPECT_EQ(bugs[0].dx, 1) << "step " << step;
        // BugStep only chooses the direction; the test has to move the bug to the next cell
        // itself, or all three steps would be judged from column 20.
        bugs[0].x += CellSize;
    }
    EXPECT_EQ(bugs[0].stepsLeft, 0);
    BugStep(bugs[0], ArrowCell{1, 1}, unheard);   // a fresh run, or a wait when it points off the row
    // 2 left means a new run along the row has begun and used its first step. 3 left with no
    // heading means the draw pointed up or down at open ground, so the bug waits with its run
    // untouched.
    EXPECT_TRUE(bugs[0].stepsLeft == 2 || (bugs[0].stepsLeft == 3 && bugs[0].heading == NoHeading));
}

TEST_F(Rules, ABugWaitingOnTheArrowHitsTwice) {
    ResetPlayfield();
    gameState.lifeMeter = 50;
    gameState.score = 200;
    PutArrow(20, 0);
    // A wanderer on the top row beside nothing claimed but the frame either waits or walks the row.
    bugs[0] = Bug{CellLeft(20), CellTop(0), 0, 0, 10, Wanderer, NoHeading, 0};
    // The frame is claimed after the reset, so these two cells must be opened by hand; the cell
    // below is open already. Unable to leave, the bug meets the arrow twice in one step: the meter
    // falls by 2 * 2 to 46 and the score by 2 * 40 to 120. Unlike ApplyHit, BugStep takes the
    // points itself, with no tick around it.
    playfield.at(19, 0) = Empty;   // leave it nowhere to go
    playfield.at(21, 0) = Empty;
    PlayReport report;
    BugStep(bugs[0], ArrowCell{20, 0}, report);
    EXPECT_EQ(gameState.lifeMeter, 46u);
    EXPECT_EQ(gameState.score, 120);
    EXPECT_EQ(EffectsOf(report), (std::vector{SoundBugMeetsArrow, SoundBugMeetsArrow}));
    EXPECT_EQ(report.effects[1].column, 20) << "sounds from the arrow's column";
}

// Walls a board: '#' claimed, '.' open, 'o' open with a ball, '@' claimed with
// a ball, rows 1.. of the inner board from the top.
void SeedBoard(std::initializer_list<const char*> rows) {
    ResetPlayfield();
    // The count doubles as the index of the next ball, so it must start at 0 for the balls to fill
    // the slots from the first one on.
    gameState.ballCount = 0;
    int row = 1;
    for (const char* line : rows) {
        for (int col = 1; line[col - 1]; ++col) {
            if (line[col - 1] == '#' || line[col - 1] == '@') playfield.at(col, row) = Filled;
            if (line[col - 1] == 'o' || line[col - 1] == '@') PutBall(gameState.ballCount++, col, row, 1, 1);
        }
        ++row;
    }
    // Everything below the drawn rows is claimed.
    for (; row < BoardRows - 1; ++row)
        for (int col = 1; col < BoardCols - 1; ++col) playfield.at(col, row) = Filled;
    // Claims everything from column 7 on, in the drawn rows too. A drawing can therefore be at
    // most six characters wide: anything further right, open cells and balls' cells alike, would
    // be overwritten as Filled.
    for (int r = 1; r < BoardRows - 1; ++r)
        for (int col = 7; col < BoardCols - 1; ++col) playfield.at(col, r) = Filled;
}

TEST_F(Rules, CaptureClaimsEveryRegionWithoutABall) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> rows;
        int claimed;
    };
    // In the first row the wall leaves 6 cells on the ball's side and 3 x 3 = 9 on the other,
    // which are claimed. In the third, open (3, 3) and (4, 2) touch only at a corner, so the 11
    // cells on the right count as a region without a ball. In the fourth, the open path goes down,
    // across and up again, so a search that never turned back upwards would wrongly claim its end.
    // The last opens one cell and claims none, hence -1.
    const Case cases[] = {
        {"two parts, one with the ball", {"..#...", "o.#...", "..#..."}, 9},
        {"a ball in each part", {"..#..o", "o.#...", "..#..."}, 0},
        {"a diagonal gap does not join", {"o.#...", "..#...", "...#..", "###..."}, 11},
        {"openness turns corners and runs back up", {"o.####", "#.#..#", "#...##", "######"}, 0},
        {"a ball on claimed ground reopens its cell", {"o.@..."}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedBoard(c.rows);
        const int open = CountCells(Empty);
        gameState.score = 0;
        gameState.decayTicks = 3;
        // With nothing allowed the level cannot complete, so no completion bonus mixes with the 10
        // points a cell.
        gameState.emptyCellsAllowed = 0;
        PlayReport report;
        CaptureAreas(report);
        EXPECT_EQ(open - CountCells(Empty), c.claimed);
        // For the reopened cell this expects -10: CaptureAreas does not hold the score at 0. That
        // is left to SettleScore.
        EXPECT_EQ(gameState.score, 10 * c.claimed);
        EXPECT_TRUE(report.captured);
        EXPECT_EQ(report.capturePoints, 10 * c.claimed);
        EXPECT_EQ(EffectsOf(report), std::vector{SoundTrailClosed});
        EXPECT_EQ(gameState.decayTicks, 60u);
        // Marked is a passing state of the search; none may be left behind once the capture is
        // done.
        EXPECT_EQ(CountCells(Marked), 0);
        for (int i = 0; i < gameState.ballCount; ++i)
            EXPECT_EQ(playfield.at(CellColumnAt(balls[i].x), CellRowAt(balls[i].y)), Empty);
        EXPECT_FALSE(report.levelComplete) << "no level is complete with nothing allowed";
    }
}

TEST_F(Rules, CaptureMarksWalledInCellsInterior) {
    SeedBoard({"o.....", "......", "......", "......", "......"});
    // A claimed cell with an open diagonal neighbour stays Filled; the land beyond becomes Interior.
    PlayReport report;
    CaptureAreas(report);
    EXPECT_EQ(playfield.at(7, 4), Filled);   // beside open (6, 4)
    EXPECT_EQ(playfield.at(7, 6), Filled);   // open (6, 5) is its diagonal neighbour
    EXPECT_EQ(playfield.at(3, 6), Filled);
    EXPECT_EQ(playfield.at(8, 6), Interior);
    EXPECT_EQ(playfield.at(3, 7), Interior);
    // The cells beside (0, 10) are all claimed, so by the neighbour rule alone it would become
    // Interior. The frame is exempt from that rule.
    EXPECT_EQ(playfield.at(0, 10), Filled) << "the frame stays Filled";
}

TEST_F(Rules, CaptureCompletesTheLevelBelowTheAllowance) {
    struct Case {
        int level, openLeft, allowed;
        unsigned lifeBefore, lifeAfter;
        bool complete;
    };
    // One ball in an open pocket of 5 x 20 = 100 cells; the rest is claimed.
    const Case cases[] = {
        {1, 100, 100, 50, 50, false}, {1, 100, 101, 85, 95, true}, {1, 100, 101, 90, 99, true},
        {1, 100, 101, 99, 99, true},  {0, 100, 101, 40, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " allowed " << c.allowed << " life " << c.lifeBefore);
        ResetPlayfield();
        for (int row = 1; row < BoardRows - 1; ++row)
            for (int col = 1; col < BoardCols - 1; ++col)
                if (!(col <= 5 && row <= 20)) playfield.at(col, row) = Filled;
        gameState.ballCount = 1;
        PutBall(0, 2, 2, 1, 1);
        ASSERT_EQ(CountCells(Empty), c.openLeft);
        gameState.levelNumber = c.level;
        gameState.lifeMeter = c.lifeBefore;
        gameState.score = 1000;
        gameState.emptyCellsAllowed = c.allowed;
        PlayReport report;
        CaptureAreas(report);
        EXPECT_EQ(gameState.lifeMeter, c.lifeAfter);
        EXPECT_EQ(report.levelComplete, c.complete);
        EXPECT_EQ(gameState.score, c.complete ? 1200 : 1000);
        EXPECT_EQ(report.capturePoints, c.complete ? 200 : 0);
        EXPECT_EQ(EffectsOf(report),
                  c.complete ? (std::vector{SoundTrailClosed, SoundLevelComplete}) : std::vector{SoundTrailClosed});
        EXPECT_EQ(gameState.levelNumber, c.level) << "the next level is the frame driver's";
    }
}

TEST_F(Rules, ATrailClosesOnClaimedLandOfEitherKind) {
    // A 2 x 2 pocket at (20..21, 10..11) on a board claimed all round; the
    // arrow laid the trail on (21, 10) and steps onto claimed (22, 10), walled
    // in beside the pocket as a capture that reopened it leaves it.
    for (CellCode land : {Filled, Interior}) {
        SCOPED_TRACE(testing::Message() << "land " << int(land));
        ResetPlayfield();
        for (int col = 1; col < BoardCols - 1; ++col)
            for (int row = 1; row < BoardRows - 1; ++row) playfield.at(col, row) = Filled;
        for (int col : {20, 21})
            for (int row : {10, 11}) playfield.at(col, row) = Empty;
        playfield.at(22, 10) = land;
        PutArrow(22, 10);
        arrow.laying = 1;
        // The cell the arrow has just left. It is still Empty on the board; the tick turns it into
        // trail before it sees that the arrow stands on claimed land and closes the trail.
        arrow.trailCol = 21, arrow.trailRow = 10;
        gameState.score = gameState.shownScore = 0;
        const PlayReport report = CellTick({});
        EXPECT_EQ(CountCells(Trail), 0);
        EXPECT_EQ(CountCells(Empty), 0) << "the pocket holds no ball";
        EXPECT_EQ(arrow.laying, 0);
        EXPECT_TRUE(report.captured);
        // The pocket has 4 cells and the trail takes one of them, so 3 captured cells bring 30
        // points; the trail cell itself earns none.
        EXPECT_EQ(report.capturePoints, 30);
        EXPECT_EQ(EffectsOf(report), std::vector{SoundTrailClosed});
    }
}

TEST_F(Rules, ATickReportsWhatTheScreenMustRedraw) {
    // The arrow stands on the frame at (20, 0), one ball far off at (40, 25).
    struct Case {
        const char* name;
        void (*seed)();
        bool cells, score, life;
    };
    // Each seed runs after the common setup and changes only what its row is about. The bonus row
    // sets the score 2001 above its mark, the least that grants a life. In the last row the ball
    // moves up and right from (20, 1), straight at the arrow on (21, 0), and that one hit changes
    // cells, score and meter together.
    const Case cases[] = {
        {"nothing changes", [] {}, false, false, false},
        {"the trail grows",
         [] {
             arrow.y = CellTop(2);
             arrow.laying = 1;
             arrow.trailCol = 20, arrow.trailRow = 1;
         },
         true, false, false},
        {"the score wears away", [] { gameState.decayTicks = 1; }, false, true, false},
        {"a bonus life", [] { gameState.score = 2001 + 500, gameState.bonusMark = 500; }, false, true, true},
        {"a ball hits the arrow", [] { PutBall(0, 20, 1, 1, -1), PutArrow(21, 0); }, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlayfield();
        gameState.ballCount = 1;
        PutBall(0, 40, 25, 1, 1);
        // Clears the laying flag and trail cell that an earlier row may have left set, so that a
        // row meant to change nothing does not go on laying a trail.
        arrow = Arrow{};
        PutArrow(20, 0);
        // Score and shown score start equal and the decay is 30 ticks away, so a reported score
        // change must come from the row's own seed.
        gameState.score = gameState.shownScore = 500;
        gameState.decayTicks = 30;
        c.seed();
        const PlayReport report = CellTick({});
        EXPECT_TRUE(report.cellTick);
        EXPECT_EQ(report.cellsChanged, c.cells);
        EXPECT_EQ(report.scoreChanged, c.score);
        EXPECT_EQ(report.lifeChanged, c.life);
    }
}

// The level's end as the frame driver plays it from a report.
TEST(Levels, TheReportedEndOfALevelStopsPlayOnItsBoard) {
    struct Case {
        int level;
        bool complete, gameOver;
        GamePhase phase;
        int duration, levelAfter;
    };
    // Game over wins over completion: with both reported, the phase and its 250 are those of a
    // lost game, yet the level number still moves on from 3 to 4. Training stays at level 0 either
    // way and has durations of its own, 300 and 150.
    const Case cases[] = {
        {3, true, false, PhaseLevelComplete, 150, 4}, {0, true, false, PhaseLevelComplete, 300, 0},
        {3, false, true, PhaseGameOver, 250, 3},      {0, false, true, PhaseGameOver, 150, 0},
        {3, true, true, PhaseGameOver, 250, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " complete " << c.complete);
        ResetGameRecords();
        gameState.levelNumber = c.level;
        PlayReport report;
        report.levelComplete = c.complete;
        report.gameOver = c.gameOver;
        EndLevel(report);
        EXPECT_EQ(phaseState.phase, c.phase);
        EXPECT_EQ(phaseState.boardDuration, c.duration);
        EXPECT_EQ(gameState.levelNumber, c.levelAfter);
        EXPECT_EQ(gameState.playStopped, 1);
    }
}

TEST_F(Rules, ABugMeetingTheArrowCosts40PointsOnlyAboveAScoreOf50) {
    struct Case {
        int scoreBefore, scoreAfter;
    };
    // The rows straddle the threshold: 50 is left alone, while 51 loses the full 40 and drops to
    // 11. The penalty is judged on the score before the hit, so it may end well below 50.
    const Case cases[] = {{0, 0}, {50, 50}, {51, 11}, {90, 50}, {91, 51}, {500, 460}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.scoreBefore);
        ResetPlayfield();
        phaseState = PhaseState{};
        gameState.lifeMeter = 50;
        gameState.decayTicks = 50;
        PutArrow(20, 0);
        // A runner on the frame, running right into the arrow's cell.
        gameState.bugCount = 1;
        bugs[0] = Bug{CellLeft(19), CellTop(0), 0, 0, 11, Runner, Right, 3};
        gameState.score = c.scoreBefore;
        CellTick({});
        EXPECT_EQ(gameState.lifeMeter, 48u) << "the bug met the arrow once";
        EXPECT_EQ(gameState.score, c.scoreAfter);
    }
}

}   // namespace
