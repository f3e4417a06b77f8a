// The main loop: one waiting event or one frame per pass, no frames while the
// game is switched away from.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "game/game_state.h"
#include "platform/headless_window.h"
#include "platform/keys.h"
#include "playfield/playfield.h"
#include "tests/scratch_directory.h"

namespace {

class MainLoop : public testing::Test {
protected:
    void SetUp() override {
        ResetGameRecords();
        ClearPlayfieldRecords();
        ResetRandom();
        gameWindow = &window;
        ASSERT_TRUE(StartUp());
    }
    void TearDown() override {
        Shutdown();
        gameWindow = nullptr;
    }
    ScratchDirectory play;
    HeadlessWindow window;
};

TEST_F(MainLoop, HandlesEveryWaitingEventBeforeTheNextFrame) {
    ASSERT_TRUE(RunOnePass());
    ASSERT_EQ(window.framesPresented(), 1);
    for (int i = 0; i < 3; ++i) window.push(Event{EventKeyDown, VkOther, false});
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_TRUE(RunOnePass());
        EXPECT_EQ(window.framesPresented(), 1) << "a frame ran while events waited, pass " << pass;
    }
    ASSERT_TRUE(RunOnePass());
    EXPECT_EQ(window.framesPresented(), 2);
}

TEST_F(MainLoop, RunsNoFrameWhileInactive) {
    window.schedule(3, Event{EventActivate, VkNone, false});
    window.schedule(500, Event{EventActivate, VkNone, true});
    while (window.framesPresented() < 2) ASSERT_TRUE(RunOnePass());
    ASSERT_TRUE(RunOnePass());   // takes the loss of focus
    EXPECT_EQ(appFlags.appActive, 0);
    ASSERT_TRUE(RunOnePass());   // sleeps: no frame
    EXPECT_EQ(window.framesPresented(), 2);
    ASSERT_TRUE(RunOnePass());   // wakes with the focus back, whatever frame it was meant for
    EXPECT_EQ(appFlags.appActive, 1);
    EXPECT_EQ(window.framesPresented(), 2);
    ASSERT_TRUE(RunOnePass());
    EXPECT_EQ(window.framesPresented(), 3);
}

TEST_F(MainLoop, ACloseRequestEndsTheLoopBeforeAnotherFrame) {
    ASSERT_TRUE(RunOnePass());
    PostCloseRequest();
    window.push(Event{EventKeyDown, VkOther, false});
    EXPECT_FALSE(RunOnePass());
    EXPECT_EQ(window.framesPresented(), 1);
    StartUp();   // TearDown shuts down once more
}

}  // namespace
