// The score and the life meter: their bounds, and the campaign's life bonus
// for every full 2000 points above the bonus mark.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_state.h"
#include "game/frame_driver.h"
#include "gfx/display_device.h"
#include "playfield/cell_tick.h"
#include "playfield/score.h"
#include "screens/game_screen.h"
#include "screens/status_line.h"
#include "tests/game_harness.h"

namespace {

TEST(Score, SettlingClampsAndGrantsTheLifeBonus) {
    struct Case {
        int level;
        int score, mark;
        unsigned life;
        int scoreAfter;
        unsigned lifeAfter;
        int markAfter;
    };
    const Case cases[] = {
        {1, 2000, 0, 10, 2000, 10, 0},      // exactly 2000 is not enough
        {1, 2001, 0, 10, 2001, 11, 2001},   // the remainder is not carried over
        {1, 4001, 2001, 11, 4001, 11, 2001},
        {1, 4002, 2001, 11, 4002, 12, 4002},
        {1, 6500, 0, 10, 6500, 13, 6500},      // three units in one go
        {1, 6500, 0, 97, 6500, 99, 6500},      // capped at 99
        {1, 1500, 1800, 20, 1500, 20, 1500},   // a penalty pulls the mark down
        {1, -40, 100, 20, 0, 20, 0},           // never below 0
        {0, 9000, 0, 5, 9000, 5, 0},           // no bonus in training
        {0, -3, 0, 5, 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " score " << c.score << " mark " << c.mark);
        ResetGameRecords();
        gameState.levelNumber = c.level;
        gameState.score = c.score;
        gameState.bonusMark = c.mark;
        gameState.lifeMeter = c.life;
        EXPECT_EQ(SettleScore(), c.lifeAfter != c.life);
        EXPECT_EQ(gameState.score, c.scoreAfter);
        EXPECT_EQ(gameState.shownScore, c.scoreAfter);
        EXPECT_EQ(gameState.lifeMeter, c.lifeAfter);
        EXPECT_EQ(gameState.bonusMark, c.markAfter);
    }
}

TEST(Score, LifeStaysOnItsMeter) {
    struct Case {
        void (*change)();
        unsigned before, after;
    };
    const Case cases[] = {
        {[] { GainLife(10); }, 88, 98},
        {[] { GainLife(10); }, 89, 99},
        {[] { GainLife(10); }, 95, 99},
        {[] { LoseLife(10); }, 10, 0},
        {[] { LoseLife(10); }, 11, 1},
        {[] { LoseLife(5); }, 3, 0},
        // Training's damage: from the fatal mark on a hit fills the meter.
        {[] { AddDamage(10, 88); }, 87, 97},
        {[] { AddDamage(10, 88); }, 88, 99},
        {[] { AddDamage(2, 97); }, 96, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "meter " << c.before);
        gameState.lifeMeter = c.before;
        c.change();
        EXPECT_EQ(gameState.lifeMeter, c.after);
    }
}

// The rules grant the bonus; the cell tick puts the new meter on the status line.
TEST(Score, ABonusOfTheCellTickReachesTheStatusLine) {
    GameHarness game;
    game.startCampaign();
    gameState.score = 2200;
    const unsigned life = gameState.lifeMeter;
    PlayReported(CellTick({}));
    ASSERT_EQ(gameState.lifeMeter, life + 1);
    const auto lifeDigits = [] {
        const SurfaceView view = displayDevice->view(backgroundSurface);
        std::vector<int> pixels;
        for (int y = StatusLineY; y < StatusLineY + 22; ++y)
            for (int x = 370; x < 406; ++x) pixels.push_back(view.at(x, y));
        return pixels;
    };
    const std::vector<int> drawn = lifeDigits();
    DrawLifeMeter();
    EXPECT_EQ(lifeDigits(), drawn);
}

}   // namespace
