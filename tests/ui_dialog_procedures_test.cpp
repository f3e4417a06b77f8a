// What each dialog shows when it opens and what its buttons, Esc and the close
// box do, driven by a host that presses buttons instead of drawing.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "app/shell.h"
#include "core/game_state.h"
#include "doubles/headless_dialog_host.h"
#include "doubles/headless_window.h"
#include "doubles/scripted_dialogs.h"
#include "playfield/playfield.h"
#include "tests/scratch_directory.h"
#include "ui/dialog_procedures.h"
#include "ui/dialogs.h"
#include "ui/high_scores.h"
#include "ui/modal_dialog.h"

namespace {

// Sends the commands queued for each template in turn and records every
// dialog it was given and whether it ended.
class PressingHost : public DialogHost {
public:
    // Keyed by template id. A queue outlives one opening: what a run leaves unsent goes to the
    // next dialog opened from the same template.
    std::map<int, std::deque<int>> presses;
    std::function<void(Dialog&)> beforePresses;   // to change controls as a player would
    std::vector<int> opened;
    std::vector<Dialog> shown;   // copies, as each stood when it opened
    // The host only ever sets this, so a test that runs several dialogs and checks each must clear
    // it between runs.
    bool leftOpen = false;

    // Ends when the dialog ends or its queue runs dry, so a dialog that ignores its commands comes
    // back with leftOpen set instead of hanging the test.
    void runModal(Dialog& dialog) override {
        opened.push_back(dialog.layout->id);
        // Copied before beforePresses runs, so the copy holds what the procedure filled in, not
        // the changes a test makes. Its index matches the one in opened.
        shown.push_back(dialog);
        if (beforePresses) beforePresses(dialog);
        // A command can open another dialog and so re-enter runModal, which may add a queue to
        // presses. The reference survives that, as std::map does not move its elements on
        // insertion.
        std::deque<int>& queue = presses[dialog.layout->id];
        while (!dialog.ended && !queue.empty()) {
            const int command = queue.front();
            // Taken off before it is sent, so that a nested run cannot meet the same press again.
            queue.pop_front();
            dialog.command(command);
        }
        if (!dialog.ended) leftOpen = true;
    }
};

class Dialogs : public testing::Test {
protected:
    void SetUp() override {
        // The tests share global records. The first Training Options test, for one, sets no
        // choices and expects 3, 1 and 4, whatever ran before it.
        ResetGameRecords();
        ResetHighScores();
        dialogHost = &host;
    }
    // The host is a member of the fixture and goes with it, so the global pointer must not outlast
    // the test.
    void TearDown() override { dialogHost = nullptr; }
    PressingHost host;
};

// A missing id records a failure and returns the first control, only to have something to refer
// to; the test runs on, and its later checks on that control mean nothing.
const DialogControl& Control(const Dialog& dialog, int id) {
    for (const DialogControl& control : dialog.controls)
        if (control.layout->id == id) return control;
    ADD_FAILURE() << "no control " << id;
    return dialog.controls.front();
}

TEST_F(Dialogs, HelpShowsItsTextAndEscOpensAboutUntilOk) {
    // Help's first Esc opens About, which ignores Esc and closes on OK; Help's second Esc opens
    // About again, which takes the last OK; then OK closes Help. Had Esc closed About, one OK
    // would be left in its queue.
    host.presses[HelpDialog] = {CommandCancel, CommandCancel, CommandOk};
    host.presses[AboutDialog] = {CommandCancel, CommandOk, CommandOk};
    RunDialog(HelpDialog, HelpProcedure);
    EXPECT_EQ(host.opened, (std::vector<int>{HelpDialog, AboutDialog, AboutDialog}));
    EXPECT_FALSE(host.leftOpen) << "About closed with OK only, Help with OK after it";
    EXPECT_TRUE(host.presses[AboutDialog].empty()) << "Esc closed About";

    const std::string& text = Control(host.shown[0], HelpTextControl).text;
    EXPECT_EQ(text.rfind("BRIEF DESCRIPTION:\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n3 - Hight Score Table\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 10), "Thanks.\r\n ") << "a blank last line, no line break after it";
    // Counts from 1 because the last line has no break after it: 41 lines are 40 breaks.
    int lines = 1;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 41);
}

TEST_F(Dialogs, OnlyOkClosesAboutTopTenAndTheNameEntry) {
    for (const auto& [id, procedure] :
         {std::pair{AboutDialog, &AboutProcedure}, std::pair{TopTenDialog, &TopTenProcedure},
          std::pair{NameEntryDialog, &NameEntryProcedure}}) {
        SCOPED_TRACE(testing::Message() << "template " << id);
        host.leftOpen = false;
        // With Esc alone the queue runs dry and leftOpen must be set; the second run adds OK,
        // which must end the dialog and be its result.
        host.presses[id] = {CommandCancel};
        RunDialog(id, procedure);
        EXPECT_TRUE(host.leftOpen) << "Esc closed it";
        host.presses[id] = {CommandCancel, CommandOk};
        host.leftOpen = false;
        EXPECT_EQ(RunDialog(id, procedure).result, CommandOk);
        EXPECT_FALSE(host.leftOpen);
    }
}

TEST_F(Dialogs, TopTenShowsEveryPlaceNameAndScore) {
    // The table holds the name as single bytes and the dialog shows UTF-8, so the one byte EB
    // becomes the two bytes C3 AB.
    highScoreTable.entries[0] = {"Zo\xEB", 70000};
    highScoreTable.entries[9] = {"Last", 4294967295u};
    host.presses[TopTenDialog] = {CommandOk};
    RunDialog(TopTenDialog, TopTenProcedure);
    const Dialog& shown = host.shown[0];
    EXPECT_EQ(Control(shown, TopTenFirstName).text, "Zo\xC3\xAB");
    EXPECT_EQ(Control(shown, TopTenFirstScore).text, "70000");
    // Control ids run on from the first place, so place 2 is the first id plus 1. Only entries 0
    // and 9 were filled, which leaves places 2 to 9 at their defaults.
    for (int place = 2; place <= 9; ++place) {
        EXPECT_EQ(Control(shown, TopTenFirstName + place - 1).text, "________empty________") << "place " << place;
        EXPECT_EQ(Control(shown, TopTenFirstScore + place - 1).text, "0") << "place " << place;
    }
    EXPECT_EQ(Control(shown, TopTenFirstName + 9).text, "Last");
    EXPECT_EQ(Control(shown, TopTenFirstScore + 9).text, "4294967295") << "scores are unsigned";
}

TEST_F(Dialogs, TrainingOptionsShowTheStoredChoicesAndOkTakesTheNewOnes) {
    // Choices are positions in the lists, not the values shown: 3 in the clear blocks list is "
    // 100" and 7 is "  60". All three picks differ from the stored 3, 1 and 4.
    host.beforePresses = [](Dialog& dialog) {
        dialog.control(ClearBlocksList)->selected = 7;   // "  60"
        dialog.control(BallsList)->selected = 7;         // " 8"
        dialog.control(BugsList)->selected = 0;          // " 0"
    };
    host.presses[TrainingOptionsDialog] = {CommandOk};
    const std::optional<TrainingOptions> chosen = ShowTrainingOptions();
    const Dialog& shown = host.shown[0];
    const DialogControl& clearBlocks = Control(shown, ClearBlocksList);
    EXPECT_EQ(clearBlocks.items,
              (std::vector<std::string>{" 130", " 120", " 110", " 100", "  90", "  80", "  70", "  60"}));
    EXPECT_EQ(clearBlocks.selected, 3);
    EXPECT_EQ(Control(shown, BallsList).items.front(), " 1");
    EXPECT_EQ(Control(shown, BallsList).items.size(), 8u);
    EXPECT_EQ(Control(shown, BallsList).selected, 1);
    EXPECT_EQ(Control(shown, BugsList).items.front(), " 0");
    EXPECT_EQ(Control(shown, BugsList).items.back(), " 8");
    EXPECT_EQ(Control(shown, BugsList).selected, 4);

    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->clearBlocksChoice, 7);
    EXPECT_EQ(chosen->ballsChoice, 7);
    EXPECT_EQ(chosen->bugsChoice, 0);
    EXPECT_EQ(trainingOptions.ballsChoice, 1) << "the caller keeps the choices, not the dialog";
}

TEST_F(Dialogs, CancelledTrainingOptionsKeepTheChoicesForNextTime) {
    trainingOptions = TrainingOptions{5, 2, 6};
    host.beforePresses = [](Dialog& dialog) { dialog.control(BallsList)->selected = 0; };
    // One CANCEL for each of the two openings; the first must end its dialog, or it would use up
    // both.
    host.presses[TrainingOptionsDialog] = {CommandCancel, CommandCancel};
    EXPECT_FALSE(ShowTrainingOptions());
    EXPECT_EQ(trainingOptions.clearBlocksChoice, 5);
    EXPECT_EQ(trainingOptions.ballsChoice, 2);
    EXPECT_EQ(trainingOptions.bugsChoice, 6);

    host.beforePresses = nullptr;
    ShowTrainingOptions();
    EXPECT_EQ(Control(host.shown[1], BallsList).selected, 2);
    EXPECT_EQ(Control(host.shown[1], ClearBlocksList).selected, 5);
    EXPECT_EQ(Control(host.shown[1], BugsList).selected, 6);
}

TEST_F(Dialogs, NameEntryAnswersWithTheTypedName) {
    // The answer is cut to 29 characters, as many as a high-score record keeps before its closing
    // zero.
    host.beforePresses = [](Dialog& dialog) { dialog.control(NameControl)->text = std::string(40, 'n'); };
    host.presses[NameEntryDialog] = {CommandOk};
    EXPECT_EQ(ShowNameEntry(), std::string(29, 'n'));
}

TEST_F(Dialogs, QuitQuestionNoReturnsToTheMenu) {
    ScratchDirectory play;
    HeadlessWindow window;
    gameWindow = &window;
    ClearPlayfieldRecords();
    ASSERT_TRUE(StartUp());
    // Cleared first, so that the 1 checked below can only come from the answer.
    appFlags.menuShown = 0;
    host.presses[QuitQuestionDialog] = {CommandCancel, CommandNo};
    ConfirmQuit();
    EXPECT_FALSE(host.leftOpen);
    EXPECT_EQ(appFlags.menuShown, 1);
    // RunOnePass returns true while the program is to go on, and false once Yes has been answered.
    EXPECT_TRUE(RunOnePass()) << "No closed the program";

    host.presses[QuitQuestionDialog] = {CommandYes};
    ConfirmQuit();
    EXPECT_FALSE(RunOnePass()) << "Yes left the program running";
    gameWindow = nullptr;
}

}   // namespace

namespace {

TEST(HeadlessDialogs, AnswerFromTheScriptThenWithTheirDefaults) {
    ResetGameRecords();
    HeadlessDialogHost dialogs;
    // Declared after dialogs, so it is destroyed first and never outlives the host it was given.
    const DevicesInUse headless({.dialogs = &dialogs});
    // Each opening uses up one answer. The bugs choice is the middle number here but the last one
    // in TrainingOptions. The third opening below finds the script empty.
    scriptedDialogs.training = {TrainingAnswer{true, 7, 0, 7}, TrainingAnswer{false, 0, 0, 0}};
    const std::optional<TrainingOptions> chosen = ShowTrainingOptions();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->ballsChoice, 7);
    EXPECT_EQ(chosen->bugsChoice, 0);
    EXPECT_EQ(chosen->clearBlocksChoice, 7);
    EXPECT_FALSE(ShowTrainingOptions()) << "the scripted CANCEL";
    const std::optional<TrainingOptions> kept = ShowTrainingOptions();
    ASSERT_TRUE(kept) << "an empty script confirms";
    EXPECT_EQ(kept->bugsChoice, trainingOptions.bugsChoice) << "with the stored choices";

    scriptedDialogs.names.clear();
    EXPECT_EQ(ShowNameEntry(), "");
}

}   // namespace
