// Random play through the main loop with the rules of the board checked
// between cell ticks (zorvex-soak runs the same for as long as asked).
#include <gtest/gtest.h>

#include <functional>

#include "game/levels.h"
#include "playfield/playfield.h"
#include "tests/soak_play.h"

namespace {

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
        {"negative score", [] { gameState.score = -10; }, "score -10"},
        {"life meter", [] { gameState.lifeMeter = 100; }, "life meter 100"},
    };
    GameHarness game;
    game.startCampaign();
    ASSERT_EQ(BrokenPlayInvariant(), "") << "a fresh level keeps every rule";
    for (const auto& c : cases) {
        SetUpLevel();
        ASSERT_EQ(BrokenPlayInvariant(), "");
        c.breakIt();
        EXPECT_EQ(BrokenPlayInvariant().rfind(c.reported, 0), 0u) << c.rule << ": " << BrokenPlayInvariant();
    }
}

}  // namespace
