// Random play through the main loop with the rules of the board checked after
// every cell tick and capture (zorvex-soak runs the same for as long as asked).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/levels.h"
#include "playfield/capture.h"
#include "playfield/playfield.h"
#include "tests/soak_play.h"

using enum CellCode;
using enum GameMode;

namespace {

// Each mode gets a fresh harness and tally. SoakPlay stops at the first broken rule, so a frame
// count short of 2500 also means a fault. A cell tick comes at most once in six frames, about 416
// in this run; asking for 300 leaves room for menus and level starts.
TEST(Soak, RandomCampaignAndTrainingGamesKeepTheRules) {
    for (GameMode mode : {Campaign, Training}) {
        GameHarness game;
        ASSERT_TRUE(game.running());
        SoakTally tally;
        SoakPlay(game, mode, 7, 2500, tally);
        EXPECT_EQ(tally.fault, "") << (mode == Campaign ? "campaign" : "training");
        EXPECT_EQ(tally.frames, 2500);
        EXPECT_GE(tally.games, 1);
        EXPECT_GE(tally.cellTicks, 300) << "the player gets the game moving";
    }
}

// Each rule the soak checks, broken on purpose in a game in progress.
TEST(Soak, EveryBrokenRuleIsReported) {
    // `reported` is only the start of the expected report. The pixels follow from a cell of 12
    // pixels: column 0 starts at 20 and column -1 at 8, row 0 at 18 and row 5 at 18 + 5 * 12 = 78.
    const struct {
        const char* rule;
        std::function<void()> breakIt;
        const char* reported;
    } cases[] = {
        {"frame cell", [] { playfield.at(0, 10) = Empty; }, "frame cell not Filled at cell 0,10"},
        {"cell code", [] { playfield.at(5, 5) = Marked; }, "cell code 100 at cell 5,5"},
        {"stray trail", [] { playfield.at(5, 5) = Trail; }, "trail while the arrow is not laying at cell 5,5"},
        {"ball on the frame", [] { PutBall(0, 0, 5, 1, 1); }, "ball 0 at pixel 20,78"},
        {"ball off its cell", [] { balls[0].x += 2; }, "ball 0 at pixel"},
        {"bug off the board", [] { bugs[0].y = CellTop(BoardRows); }, "bug 0 at pixel"},
        {"arrow off the board", [] { arrow.x = CellLeft(-1); }, "arrow 0 at pixel 8,18"},
        {"no ball", [] { gameState.ballCount = 0; }, "ballCount 0"},
        {"too many bugs", [] { gameState.bugCount = BugSlots + 1; }, "bugCount 12"},
        {"ball on claimed ground", [] { PutBall(0, 20, 20, 1, 1), playfield.at(20, 20) = Filled; },
         "ball 0 on cell code 1 at cell 20,20"},
        {"bug on open ground", [] { bugs[0].x = CellLeft(20), bugs[0].y = CellTop(20); },
         "bug 0 on cell code 0 at cell 20,20"},
        {"interior beside open ground", [] { playfield.at(1, 1) = Interior; },
         "interior cell 1,1 beside cell code 0 at cell 1,2"},
        {"negative score", [] { gameState.score = -10; }, "score -10"},
        {"score not settled", [] { gameState.score += 10; }, "score 10 not shown"},
        {"life meter", [] { gameState.lifeMeter = 100; }, "life meter 100"},
    };
    GameHarness game;
    game.startCampaign();
    ASSERT_EQ(BrokenPlayInvariant(), "") << "a fresh level keeps every rule";
    for (const auto& c : cases) {
        // Setting the level up afresh undoes the case before, and the assertion after it proves
        // that, so a report can only come from this case's own change.
        SetUpLevel();
        ASSERT_EQ(BrokenPlayInvariant(), "");
        c.breakIt();
        // With position 0, rfind can match only at the very start: it returns 0 for a report that
        // begins with the text and npos otherwise.
        EXPECT_EQ(BrokenPlayInvariant().rfind(c.reported, 0), 0u) << c.rule << ": " << BrokenPlayInvariant();
    }
}

// What the rules themselves allow, each in its exact condition.
TEST(Soak, TheRulesOwnExceptionsAreAllowedWhereTheyHold) {
    const struct {
        const char* exception;
        std::function<void(RuleExceptions&)> makeIt;
    } cases[] = {
        {"a ball sent onto claimed ground",
         [](RuleExceptions& e) { PutBall(0, 20, 20, 1, 1), playfield.at(20, 20) = Filled, e.strayBall[0] = true; }},
        {"a bug carried off claimed ground",
         [](RuleExceptions& e) { bugs[0].x = CellLeft(20), bugs[0].y = CellTop(20), e.strayBug[0] = true; }},
        {"a bug on a cell a ball reopened",
         [](RuleExceptions& e) {
             bugs[0].x = CellLeft(20), bugs[0].y = CellTop(20);
             // Cells are stored column by column, hence the index. strayBug stays false here, as
             // the reopened mark alone must excuse the bug.
             e.reopened[20 * BoardRows + 20] = true;
         }},
        {"interior beside cells a ball reopened",
         [](RuleExceptions& e) {
             playfield.at(1, 1) = Interior;
             // The other neighbours of 1,1 are frame cells, so these three are its open ones.
             for (const int cell : {1 * BoardRows + 2, 2 * BoardRows + 1, 2 * BoardRows + 2}) e.reopened[cell] = true;
         }},
    };
    GameHarness game;
    game.startCampaign();
    for (const auto& c : cases) {
        SetUpLevel();
        RuleExceptions exceptions;
        c.makeIt(exceptions);
        EXPECT_EQ(BrokenPlayInvariant(exceptions), "") << c.exception;
        // The same board without the exceptions must be reported, or the check above would pass on
        // a case that breaks nothing.
        EXPECT_NE(BrokenPlayInvariant(), "") << c.exception << " is broken without its exception";
    }
}

// A capture of the left part of the board, cut off by a wall with every ball
// to its right, and that capture broken on purpose in each of its rules.
TEST(Soak, EveryBrokenCaptureIsReported) {
    // breakIt runs after the real capture and alters the board or the report. The wall cuts off
    // columns 1 to 9 with 33 open rows, 297 cells; the reopened ball cell takes one back, which
    // gives 296 cells and 2960 points.
    const struct {
        const char* rule;
        std::function<void(const CaptureStart&, PlayReport&)> breakIt;
        const char* reported;
    } cases[] = {
        {"as played", [](const CaptureStart&, PlayReport&) {}, ""},
        {"claims nothing",
         [](const CaptureStart& start, PlayReport&) { std::copy_n(start.cells, BoardCellCount, playfield.cells); },
         "open cell 1,1 without a ball after a capture"},
        {"claims the balls' regions", [](const CaptureStart&, PlayReport&) { ReplaceCells(Empty, Filled); },
         "claimed cell 11,1 in a ball's region after a capture"},
        {"subtracts its points",
         [](const CaptureStart&, PlayReport& report) { report.capturePoints = -report.capturePoints; },
         "score -2960 after a capture of 296 cells from 0, not 2960"},
        {"completes the level too soon", [](const CaptureStart&, PlayReport& report) { report.levelComplete = true; },
         "level complete with"},
    };
    GameHarness game;
    game.startCampaign();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        SetUpLevel();
        gameState.score = 0;
        // The wall is Filled before the capture starts, so its own cells do not count as claimed.
        for (int row = 1; row < BoardRows - 1; ++row) playfield.at(10, row) = Filled;
        for (int i = 0; i < gameState.ballCount; ++i) PutBall(i, 20 + 2 * i, 10, 1, 1);
        playfield.at(20, 10) = Filled;   // a ball reflected onto claimed ground has its cell reopened
        // The start must be copied before CaptureAreas changes the board, since BrokenCapture
        // compares the two.
        const CaptureStart start = StartOfCapture(ViewOfTheGame());
        PlayReport report;
        CaptureAreas(report);
        c.breakIt(start, report);
        const std::string broken = BrokenCapture(start, report);
        // Every string starts with the empty text, so the prefix test would accept any report
        // here; the case as played needs an exact match.
        if (*c.reported == 0)
            EXPECT_EQ(broken, "");
        else
            EXPECT_EQ(broken.rfind(c.reported, 0), 0u) << broken;
    }
}

}   // namespace
