// The main loop: one waiting event or one frame per pass, no frames while the
// game is switched away from, and a sleep after each frame of a game that waits
// for a key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/shell.h"
#include "core/game_state.h"
#include "core/random.h"
#include "doubles/headless_window.h"
#include "platform/keys.h"
#include "playfield/playfield.h"
#include "tests/game_harness.h"
#include "tests/scratch_directory.h"
#include "ui/high_score_file.h"

namespace {

// Counts the sleeps the main loop asks for between frames.
class IdleCountingWindow : public HeadlessWindow {
public:
    void idle() override { ++idles; }
    int idles = 0;
};

class MainLoop : public testing::Test {
protected:
    void SetUp() override {
        ResetGameRecords();
        ClearPlayfieldRecords();
        ResetRandom();
        gameWindow = &window;
        ASSERT_TRUE(StartUp());
        startUpFrames = window.framesPresented();   // the menu blanks the screen with a flip
    }
    void TearDown() override {
        Shutdown();
        gameWindow = nullptr;
    }
    // Frames presented by the main loop, not counting those of start-up.
    int Frames() const { return window.framesPresented() - startUpFrames; }
    ScratchDirectory play;
    IdleCountingWindow window;
    int startUpFrames = 0;
};

TEST_F(MainLoop, HandlesEveryWaitingEventBeforeTheNextFrame) {
    ASSERT_TRUE(RunOnePass());
    ASSERT_EQ(Frames(), 1);
    for (int i = 0; i < 3; ++i) window.push(Event{EventKeyDown, VkOther, false});
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_TRUE(RunOnePass());
        EXPECT_EQ(Frames(), 1) << "a frame ran while events waited, pass " << pass;
    }
    ASSERT_TRUE(RunOnePass());
    EXPECT_EQ(Frames(), 2);
}

TEST_F(MainLoop, RunsNoFrameWhileInactive) {
    window.schedule(startUpFrames + 3, Event{EventActivate, VkNone, false});
    window.schedule(startUpFrames + 500, Event{EventActivate, VkNone, true});
    while (Frames() < 2) ASSERT_TRUE(RunOnePass());
    ASSERT_TRUE(RunOnePass());   // takes the loss of focus
    EXPECT_EQ(appFlags.appActive, 0);
    ASSERT_TRUE(RunOnePass());   // sleeps: no frame
    EXPECT_EQ(Frames(), 2);
    ASSERT_TRUE(RunOnePass());   // wakes with the focus back, whatever frame it was meant for
    EXPECT_EQ(appFlags.appActive, 1);
    const int woken = window.framesPresented();   // the menu is built anew: a blank flip, no frame
    ASSERT_TRUE(RunOnePass());
    EXPECT_EQ(window.framesPresented(), woken + 1);
}

TEST_F(MainLoop, SleepsAfterEachFrameOnlyWhileAGameWaitsForAKey) {
    struct Step {
        const char* what;
        int key;   // pressed before the frames, or none
        int sleepsInThreeFrames;
    };
    const Step steps[] = {
        {"the menu moves every frame", VkNone, 0}, {"a campaign waits for its first key", Vk1, 3},
        {"play moves every frame", VkRight, 0},    {"paused", VkP, 3},
        {"any steering key plays on", VkRight, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.key != VkNone) {
            window.push(Event{EventKeyDown, step.key, false});
            window.push(Event{EventKeyUp, step.key, false});
            ASSERT_TRUE(RunOnePass());
            ASSERT_TRUE(RunOnePass());
        }
        window.idles = 0;
        for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(RunOnePass());
        EXPECT_EQ(window.idles, step.sleepsInThreeFrames);
    }
}

TEST_F(MainLoop, ACloseRequestEndsTheLoopBeforeAnotherFrame) {
    ASSERT_TRUE(RunOnePass());
    gameWindow->postCloseRequest();
    window.push(Event{EventKeyDown, VkOther, false});
    EXPECT_FALSE(RunOnePass());
    EXPECT_EQ(Frames(), 1);
    StartUp();   // TearDown shuts down once more
}

}   // namespace

namespace {

// A level picture that goes bad while the game runs ends the program with
// status 1, and the shutdown runs on the way out: a score still waiting for
// its save (one an earlier save could not write) is saved.
TEST(FatalExit, APictureGoneBadInPlayEndsTheProgramAfterItsShutdown) {
    GTEST_FLAG_SET(death_test_style, "fast");   // the child sees the directory made here
    const ScratchDirectory outer;
    const std::filesystem::path& where = outer.path();
    EXPECT_EXIT(
        {
            GameHarness game;
            std::filesystem::current_path(where);
            unsavedHighScores.push_back(HighScoreEntry{"Waiting", 500});
            std::filesystem::remove("zorvex.p14");
            std::ofstream("zorvex.p14") << "no picture";
            game.startCampaign();
        },
        testing::ExitedWithCode(1), "picture file zorvex.p14");
#ifndef _WIN32   // on Windows the child is a new start of the tests, with a directory of its own
    EXPECT_TRUE(std::filesystem::exists(where / "Zorvex.ten")) << "the high scores were not saved";
#endif
}

}   // namespace
