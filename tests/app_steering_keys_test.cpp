// The direction keys of the game key table, seen by where the arrow goes: every
// key of the arrow block and the keypad, releasing them, and opposite keys
// held together.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/game_state.h"
#include "playfield/playfield.h"
#include "tests/game_harness.h"

namespace {

// Level 1 with the arrow standing on open (25, 17), the ball far off and no bug;
// the keys are pressed as the level waits for its first key.
void StartWithTheArrowInTheMiddle(GameHarness& game) {
    game.startCampaign();
    gameState.bugCount = 0;
    PutBall(0, 3, 3, 1, 1);
    PutArrow(25, 17);
}

TEST(SteeringKeys, EachDirectionKeyMovesTheArrowWhileHeldAndStopsItWhenReleased) {
    struct Case {
        const char* name;
        int key, dx, dy, frame;
    };
    const Case cases[] = {
        {"right", VkRight, 1, 0, 4},      {"keypad 6", VkNumpad6, 1, 0, 4},  {"down", VkDown, 0, 1, 5},
        {"keypad 2", VkNumpad2, 0, 1, 5}, {"left", VkLeft, -1, 0, 6},        {"keypad 4", VkNumpad4, -1, 0, 6},
        {"up", VkUp, 0, -1, 7},           {"keypad 8", VkNumpad8, 0, -1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        StartWithTheArrowInTheMiddle(game);
        game.press(c.key);
        game.runToCellTick();
        EXPECT_EQ(arrow.dx, c.dx);
        EXPECT_EQ(arrow.dy, c.dy);
        EXPECT_EQ(arrow.frame, c.frame);
        game.runToCellTick();
        game.release(c.key);
        game.runToCellTick();   // two cells on, where the released key stops it
        game.runFrames(12);
        EXPECT_EQ(arrow.x, CellLeft(25 + 2 * c.dx));
        EXPECT_EQ(arrow.y, CellTop(17 + 2 * c.dy));
        EXPECT_EQ(arrow.frame, c.frame) << "a stopped arrow keeps its picture";
    }
}

TEST(SteeringKeys, OppositeKeysOnOneAxisCancel) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        int dx, dy, frame;
    };
    const Case cases[] = {
        {"up and down", {VkUp, VkDown}, 0, 0, 4},
        {"keypad 8 and 2", {VkNumpad8, VkNumpad2}, 0, 0, 4},
        {"left and right", {VkLeft, VkRight}, 0, 0, 4},
        {"keypad 4 and 6", {VkNumpad4, VkNumpad6}, 0, 0, 4},
        {"up and down with left", {VkUp, VkDown, VkLeft}, -1, 0, 6},
        {"left and right with down", {VkLeft, VkRight, VkDown}, 0, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        StartWithTheArrowInTheMiddle(game);
        for (int key : c.keys) game.press(key);
        game.runToCellTick();
        game.runToCellTick();
        EXPECT_EQ(arrow.x, CellLeft(25 + c.dx));
        EXPECT_EQ(arrow.y, CellTop(17 + c.dy));
        EXPECT_EQ(arrow.frame, c.frame);
    }
}

// Right goes down in one game and is still down when the next begins: that game
// starts with no key held, so the arrow stands until a key is pressed again.
TEST(SteeringKeys, AGameStartedWithADirectionKeyStillDownBeginsStanding) {
    GameHarness game;
    game.startCampaign();
    game.press(VkRight);
    game.tap(VkEscape);
    game.tap(VkY);
    game.runFrames(1);
    ASSERT_EQ(appFlags.inGame, 0);
    game.startCampaign();
    const int x = arrow.x, y = arrow.y;
    game.tap(VkOther);   // starts play
    game.runFrames(12);
    EXPECT_EQ(arrow.x, x);
    EXPECT_EQ(arrow.y, y);
}

}   // namespace
