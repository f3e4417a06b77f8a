// zorvex --record and --play on the headless window: a recorded game replays
// to the digest the recording ends with, and a script plays back on a viewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/playback.h"
#include "app/recording.h"
#include "app/replay_run.h"
#include "build_paths.h"
#include "core/game_state.h"
#include "doubles/headless_dialog_host.h"
#include "doubles/scripted_dialogs.h"
#include "platform/journal_file.h"
#include "platform/keys.h"
#include "tests/game_harness.h"
#include "tests/scratch_directory.h"

namespace {

// Newlines are dropped and a last line without one still counts. Empty text gives an empty list,
// so callers check for that before they use front() or back().
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class Recorded : public testing::Test {
protected:
    // The program's records are global and outlive a test, so each test begins by setting them
    // back.
    Recorded() { ResetProgramRecords(); }

    // Plays the program on `window` with the headless dialogs while recording it.
    std::vector<std::string> Record(ReplayWindow& window) {
        HeadlessDialogHost dialogs;
        Recording recording(path.c_str(), "test");
        EXPECT_TRUE(recording.good()) << recording.error();
        EXPECT_EQ(recording.run(Devices{&window, &dialogs, nullptr}), 0);
        std::stringstream text;
        // The Recording is still alive at this point, so whatever it writes has to be in the file
        // by the time run() returns.
        text << std::ifstream(path).rdbuf();
        return Lines(text.str());
    }

    // What a fresh program prints for `script`, run on its own or played back on `viewer`.
    std::vector<std::string> Replay(const ReplayScript& script, Window* viewer = nullptr) {
        // The recording ran in this same process, and without the reset the replay would go on
        // from the state it left behind.
        ResetProgramRecords();
        testing::internal::CaptureStdout();
        int status;
        if (viewer) {
            status = PlayBack(script, Devices{.window = viewer});
        } else {
            ReplayWindow window;
            status = RunReplayScript(script, window);
        }
        // The capture ends before the status is checked, so a failure message goes to the test's
        // own output and not into the captured lines.
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0);
        return Lines(printed);
    }

    // Must stay declared before path, whose initializer asks it for the directory; members are
    // initialized in the order of their declaration.
    ScratchDirectory play;
    const std::string path = (play.path() / "recording.txt").string();
};

// rfind with position 0 looks only at the start of the line, so a '#' further along does not make
// it a comment.
std::vector<std::string> WithoutComments(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.rfind('#', 0) != 0) kept.push_back(line);
    return kept;
}

// Records a session that passes through the menu, a campaign and a training game, compares the
// script line by line, then replays it and wants the digest on which the recording ended.
TEST_F(Recorded, KeysFocusAndAnswersAsTheReplayTakesThemAndTheDigestItEndsOn) {
    struct Timed {
        int frame;
        Event event;
        const char* line;
    };
    // Each row pairs an event with the line it has to leave in the script. The pad button is
    // written as the key it stands for at that moment, so a replay needs no pad.
    const Timed session[] = {
        {1, {EventKeyDown, VkPadConfirm, false}, "1 down 1"},   // the pad starts a campaign as 1 does
        {10, {EventKeyDown, VkRight, false}, "10 down Right"},
        {40, {EventKeyDown, VkNumpad2, false}, "40 down KP2"},
        {45, {EventKeyUp, VkNumpad2, false}, "45 up KP2"},
        {46, {EventKeyUp, VkRight, false}, "46 up Right"},
        {60, {EventKeyDown, VkP, false}, "60 down P"},
        {90, {EventKeyDown, VkOther, false}, "90 down Other"},
        {120, {EventKeyDown, VkEscape, false}, "120 down Escape"},
        {121, {EventKeyDown, VkPadConfirm, false}, "121 down Y"},   // ... and in a game answers Y
        {130, {EventKeyDown, Vk2, false}, "130 down 2"},
        {130, {EventKeyUp, Vk2, false}, "130 up 2"},
        {140, {EventKeyDown, VkF2, false}, "140 down F2"},
        {150, {EventKeyDown, VkLeft, false}, "150 down Left"},
        {200, {EventActivate, VkNone, false}, "200 activate off"},
        {200, {EventActivate, VkNone, true}, "200 activate on"},   // no frame runs while away
        {230, {EventKeyUp, VkLeft, false}, "230 up Left"},
        {231, {EventKeyDown, VkF12, false}, "231 down F12"},
        {232, {EventKeyDown, VkY, false}, "232 down Y"},
        {240, {EventKeyDown, Vk5, false}, "240 down 5"},
        {250, {EventKeyDown, VkF3, false}, "250 down F3"},
        {260, {EventKeyDown, VkEscape, false}, "260 down Escape"},
    };
    ReplayWindow window;
    for (const Timed& timed : session) window.schedule(timed.frame, timed.event);
    // The answers are used up in order: key 2 at frame 130 gets the cancelled training dialog and
    // F2 at 140 the accepted one, while the quit question is answered no at frame 240 and yes at
    // 260.
    scriptedDialogs.training = {TrainingAnswer{false, 0, 0, 0}, TrainingAnswer{true, 2, 0, 5}};
    scriptedDialogs.quitAnswers = {false, true};
    const std::vector<std::string> lines = Record(window);

    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("# a game of zorvex test, recorded ", 0), 0u) << lines[0];
    std::vector<std::string> expected;
    for (const Timed& timed : session) {
        expected.push_back(timed.line);
        // An answer comes right after the key that opened its dialog. Frame 130 also holds the
        // release of the key, which opens nothing, hence the test of the kind.
        if (timed.frame == 130 && timed.event.kind == EventKeyDown) expected.push_back("train cancel");
        if (timed.frame == 140) expected.push_back("train 2 0 5");
        if (timed.frame == 240) expected.push_back("quit no");
    }
    // Escape at 260 is handled after frame 259 and before frame 260 runs, so the script closes
    // with "260 down Escape", "quit yes" and "end 259".
    expected.push_back("quit yes");
    expected.push_back("end " + std::to_string(window.loopFrames()));
    EXPECT_EQ(WithoutComments(lines), expected);
    EXPECT_EQ(window.loopFrames(), 259) << "the quit question closes the program before frame 260";

    ReplayScript script;
    std::string error;
    ASSERT_TRUE(LoadReplayScript(path.c_str(), script, error)) << error;
    const std::vector<std::string> replayed = Replay(script);
    ASSERT_FALSE(replayed.empty());
    // The recording keeps its final digest as a comment, which the replay ignores, so the two
    // digests are reached independently.
    EXPECT_EQ("# digest " + replayed.back(), lines.back());
    EXPECT_NE(lines.back().find(" level=0 "), std::string::npos) << "the training game was left for the menu";
}

// The replay ends after the last frame, before the events that came after it.
TEST_F(Recorded, AClosedWindowEndsOnTheDigestOfTheLastFrame) {
    ReplayWindow window;
    window.schedule(1, Event{EventKeyDown, Vk1, false});
    window.schedule(20, Event{EventKeyDown, VkRight, false});
    window.schedule(30, Event{EventKeyDown, VkP, false});
    // P and the close both arrive before frame 30 runs, which makes 29 the last whole frame. The
    // digest must not show the pause, although P was pressed before the window closed.
    window.schedule(30, Event{EventClose, VkNone, false});
    const std::vector<std::string> lines = Record(window);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "end 29");
    EXPECT_EQ(lines.back().rfind("# digest frame=29 phase=0 ", 0), 0u) << "not paused yet: " << lines.back();
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(LoadReplayScript(path.c_str(), script, error)) << error;
    EXPECT_EQ("# digest " + Replay(script).back(), lines.back());
}

// A campaign lost with a score good enough for the Top Ten, seeded after the
// first frames (so not replayed), and a surface loss on the way.
TEST_F(Recorded, TheNameEnteredAndASurfaceLoss) {
    struct Case {
        const char* typed;
        std::vector<std::string> lines;
    };
    // A plain name goes into the script as typed. The second cannot, so a comment keeps it whole
    // and the name line carries only "Bo", without the outer spaces and without the part from '#'
    // on.
    const Case cases[] = {
        {"Ace", {"name Ace"}},
        {" Bo #1 ", {"# the name typed, \" Bo #1 \", holds more than a script line can", "name Bo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The fixture resets the records once per test, but both cases run within one test, so the
        // second needs a reset of its own.
        ResetProgramRecords();
        ReplayWindow window;
        window.schedule(1, Event{EventKeyDown, Vk1, false});
        window.schedule(2, Event{EventKeyDown, VkOther, false});
        // Key 5 brings up the quit question in the menu, so this frame has to come after the lost
        // campaign has ended and the name has been entered.
        window.schedule(800, Event{EventKeyDown, Vk5, false});
        scriptedDialogs.names = {c.typed};
        bool seeded = false;
        window.onFrameDone = [&](int frame) {
            // Acts once, and only when stepFrame is 0, so that the arrow and the ball are put in
            // place between two steps and not in the middle of a move.
            if (seeded || frame < 5 || gameState.stepFrame != 0) return;
            seeded = true;
            gameState.bugCount = 0;
            gameState.lifeMeter = 5;
            gameState.score = 400;
            PutArrow(10, 0);
            PutBall(0, 11, 2, -1, -1);   // about to come down on the arrow
            window.loseSurfaces();
        };
        const std::vector<std::string> lines = Record(window);
        EXPECT_TRUE(seeded);
        EXPECT_TRUE(scriptedDialogs.names.empty()) << "the name entry never came";
        // search wants the lines next to each other and in this order, so the comment about the
        // name must stand directly before the name line.
        auto named = std::search(lines.begin(), lines.end(), c.lines.begin(), c.lines.end());
        EXPECT_NE(named, lines.end());
        // The surfaces are lost once, so exactly one note is wanted: none would mean the loss went
        // unrecorded, two that it was written twice.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.rfind("# the desktop lost the game's surfaces during frame ", 0) == 0;
                                }),
                  1);
    }
}

TEST_F(Recorded, APlaybackShowsEveryFrameOnTheViewerUntilItsEscKey) {
    ReplayScript script;
    std::string error;
    const std::string file = std::string(ZORVEX_SOURCE_DIR) + "/tests/replays/pause_and_leave.txt";
    ASSERT_TRUE(LoadReplayScript(file.c_str(), script, error)) << error;
    const std::vector<std::string> replayed = Replay(script);
    ASSERT_EQ(replayed.size(), 6u);

    HeadlessWindow viewer;
    // The viewer's keys other than Esc, and its focus, are not the game's.
    viewer.schedule(20, Event{EventKeyDown, VkP, false});
    // No activation follows, so a playback that stopped with the viewer's focus would never reach
    // its end.
    viewer.schedule(30, Event{EventActivate, VkNone, false});
    EXPECT_EQ(Replay(script, &viewer), replayed);
    EXPECT_GE(viewer.framesPresented(), 399);

    HeadlessWindow stopped;
    // Esc arrives before frame 100 is shown, which leaves 99 pages presented and a last digest
    // from a frame below 100.
    stopped.schedule(100, Event{EventKeyDown, VkEscape, false});
    const std::vector<std::string> shown = Replay(script, &stopped);
    ASSERT_FALSE(shown.empty());
    // The script's first print comes before the stop, so it must match the full run; the last line
    // is the digest at which Esc ended it.
    EXPECT_EQ(shown.front(), replayed.front());
    int frame = 0;
    EXPECT_EQ(std::sscanf(shown.back().c_str(), "frame=%d ", &frame), 1);
    EXPECT_LT(frame, 100) << "Esc stopped it before its next frame";
    EXPECT_EQ(stopped.framesPresented(), 99) << "the 100th page was not shown";
}

TEST(JournalFile, SaysWhyItCannotBeMadeOrWritten) {
    ScratchDirectory scratch(false);
    struct Case {
        std::string path;
        bool opens;
        const char* error;
    };
    // The first path fails on opening because its directory does not exist. The Linux device
    // /dev/full opens normally and refuses every write, so there the error can only appear
    // afterwards.
    const Case cases[] = {
        {(scratch.path() / "missing" / "game.txt").string(), false, "No such file or directory"},
        {"/dev/full", true, "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        JournalFile file(c.path.c_str());
        EXPECT_EQ(file.isOpen(), c.opens);
        // Called even when the file did not open, and must then keep the error from opening. For
        // /dev/full the failure has to show right after this one short line, so the line may not
        // wait in a buffer.
        file.writeLine("1 down 1");
        EXPECT_FALSE(file.good());
        EXPECT_EQ(file.error(), c.error);
    }
}
}   // namespace
