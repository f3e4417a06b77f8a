// A campaign played by keys alone, from the menu through two levels to game
// over and back to the menu, by a player that looks ahead before each move;
// the keys it pressed then replay to the same end in zorvex-replay.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "app/replay_digest.h"
#include "build_paths.h"
#include "core/game_state.h"
#include "playfield/playfield.h"
#include "tests/exit_status.h"
#include "tests/game_harness.h"
#include "tests/lookahead_player.h"

namespace {

TEST(Playthrough, FromTheMenuThroughTwoLevelsToGameOverAndBackByKeysAlone) {
    GameHarness game;
    LookAheadPlayer player(game, 2026);
    game.runFrames(40);   // the menu first
    game.startCampaign();
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ASSERT_EQ(gameState.levelNumber, level);
        game.tap(VkOther);   // any key starts play
        game.runToCellTick();
        for (int move = 0; move < 400 && gameState.levelNumber == level; ++move) {
            player.claimSafely();
            ASSERT_NE(phaseState.phase, PhaseGameOver);
        }
        ASSERT_EQ(phaseState.phase, PhaseLevelComplete);
        ASSERT_TRUE(game.runUntil([] { return phaseState.phase == PhaseLevelStart; }, 200));
    }
    ASSERT_EQ(gameState.levelNumber, 3);
    // Level 3 is lost on purpose: out onto open ground, and wait there for the balls.
    game.tap(VkOther);
    game.runToCellTick();
    for (int tries = 0; tries < 100 && phaseState.phase != PhaseGameOver; ++tries) {
        player.play(Plan{0, std::vector<int>(8, static_cast<int>(Heading::Down))});
        const unsigned life = gameState.lifeMeter;
        game.runUntil([life] { return gameState.lifeMeter != life; }, 3000);
        game.runToCellTick();
    }
    ASSERT_EQ(phaseState.phase, PhaseGameOver);
    ASSERT_TRUE(game.runUntil([] { return appFlags.inGame == 0; }, 260));
    EXPECT_EQ(appFlags.menuShown, 1);
    game.runFrames(10);
    const std::string digest = GameDigest(game.frame());

    // The same keys, replayed by the real program in a process of its own.
    const std::string scriptPath = (game.play.path() / "playthrough.txt").string();
    std::ofstream(scriptPath) << game.script() << "end " << game.frame() << "\n";
    const std::string command = std::string(ZORVEX_BINARY_DIR) + "/zorvex-replay " + scriptPath;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[4096] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    EXPECT_EQ(ExitStatus(pclose(pipe)), 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(line), digest + "\n");
}

}   // namespace
