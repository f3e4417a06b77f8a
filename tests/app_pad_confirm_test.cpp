// A game controller's A button: 1 in the menu, Y in a game.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/keys.h"
#include "tests/game_harness.h"

using enum GameMode;

namespace {

// In the menu the button must do what key 1 does: start a campaign at level 1, not a training
// game.
TEST(PadConfirm, StartsACampaignInTheMenu) {
    GameHarness game;
    game.tap(VkPadConfirm);
    game.runFrames(1);
    EXPECT_EQ(appFlags.inGame, 1);
    EXPECT_EQ(CurrentGameMode(), Campaign);
    EXPECT_EQ(gameState.levelNumber, 1);
}

TEST(PadConfirm, AnswersOnlyTheExitQuestionInAGame) {
    struct Case {
        const char* name;
        bool askFirst;
        bool leaves;
    };
    const Case cases[] = {
        {"after Esc it leaves the game", true, true},
        {"without the question it is no key to start anything", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        game.startCampaign();
        // From the menu the button would start a campaign and also leave inGame at 1, so the
        // second case proves something only if a game is already running.
        ASSERT_EQ(appFlags.inGame, 1);
        if (c.askFirst) {
            game.tap(VkEscape);
            game.runFrames(1);
        }
        // Kept to show that the button neither restarts the game nor moves it to another level.
        const int level = gameState.levelNumber;
        game.tap(VkPadConfirm);
        game.runFrames(1);
        EXPECT_EQ(appFlags.inGame, c.leaves ? 0 : 1);
        EXPECT_EQ(appFlags.menuShown, c.leaves ? 1 : 0);
        EXPECT_EQ(gameState.levelNumber, level);
    }
}

}   // namespace
