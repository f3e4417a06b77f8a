// The keys of the dialogs, pressed on their templates: where the focus goes,
// which command a key sends, and what the drop-down lists choose and show.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "ui/dialog_keys.h"

namespace {

// A dialog as it opens, the Training Options lists holding their items
// (balls " 1".." 8" at " 2", bugs " 0".." 8" at " 4", clear blocks at " 100").
Dialog Opened(int templateId) {
    Dialog dialog;
    dialog.layout = FindDialogTemplate(templateId);
    for (const DialogControlTemplate& layout : dialog.layout->controls)
        dialog.controls.push_back(DialogControl{&layout, layout.text, {}, -1});
    const std::map<int, std::pair<int, int>> lists = {
        {BallsList, {8, 1}}, {BugsList, {9, 4}}, {ClearBlocksList, {8, 3}}};
    for (DialogControl& control : dialog.controls)
        if (auto list = lists.find(control.layout->id); list != lists.end()) {
            control.items.assign(static_cast<size_t>(list->second.first), "item");
            control.selected = list->second.second;
        }
    return dialog;
}

// "Tab S-Tab A-Down Return* n": Shift, Alt, held down, a letter.
std::vector<DialogKeyPress> Keys(const std::string& names) {
    const std::map<std::string, int> codes = {
        {"Tab", VkTab}, {"Return", VkReturn}, {"Esc", VkEscape},    {"Space", VkSpace}, {"F4", VkF4},
        {"Up", VkUp},   {"Down", VkDown},     {"Left", VkLeft},     {"Right", VkRight}, {"Home", VkHome},
        {"End", VkEnd}, {"PgUp", VkPageUp},   {"PgDn", VkPageDown},
    };
    std::vector<DialogKeyPress> keys;
    std::istringstream words(names);
    for (std::string word; words >> word;) {
        DialogKeyPress key{VkNone};
        if (word.starts_with("S-")) key.shift = true, word.erase(0, 2);
        if (word.starts_with("A-")) key.alt = true, word.erase(0, 2);
        if (word.ends_with("*")) key.repeat = true, word.pop_back();
        key.key = word.size() == 1 ? std::toupper(static_cast<unsigned char>(word[0])) : codes.at(word);
        keys.push_back(key);
    }
    return keys;
}

// The dialog after the keys, up to the first command they send, as the host
// sends it after the frame.
struct Pressed {
    Dialog dialog;
    DialogKeyboard keyboard;
    bool lastTaken = false;

    int focusedId() const { return keyboard.focus >= 0 ? dialog.controls[keyboard.focus].layout->id : -1; }
    int openListId() const { return keyboard.openList >= 0 ? dialog.controls[keyboard.openList].layout->id : 0; }
};
Pressed Press(int templateId, const std::string& names) {
    const DesktopDialogKeys keys;
    Pressed after{Opened(templateId), {}};
    keys.open(after.dialog, after.keyboard);
    for (const DialogKeyPress& key : Keys(names)) {
        if (after.keyboard.command != 0) break;
        after.lastTaken = keys.press(after.dialog, after.keyboard, key);
    }
    return after;
}

TEST(DialogKeys, WalkTheControlsAndPressTheirButtons) {
    struct Case {
        int dialog;
        const char* keys;
        int focused, command;
    };
    const Case cases[] = {
        {TrainingOptionsDialog, "", CommandOk, 0},
        {TrainingOptionsDialog, "Return", CommandOk, CommandOk},
        {TrainingOptionsDialog, "Tab Return", CommandCancel, CommandCancel},
        {TrainingOptionsDialog, "Tab Space", CommandCancel, CommandCancel},
        {TrainingOptionsDialog, "Tab Tab", BallsList, 0},
        {TrainingOptionsDialog, "Tab Tab Return", BallsList, CommandOk},   // the default button
        {TrainingOptionsDialog, "Tab Tab Tab Tab Tab", CommandOk, 0},      // round, past the texts
        {TrainingOptionsDialog, "S-Tab", ClearBlocksList, 0},
        {TrainingOptionsDialog, "Esc", CommandOk, CommandCancel},
        {TrainingOptionsDialog, "Return* Esc* Space*", CommandOk, 0},   // held keys press nothing
        {TrainingOptionsDialog, "Tab* Tab*", BallsList, 0},             // but walk on
        {TrainingOptionsDialog, "Tab Tab Space F4 Esc Esc", BallsList, CommandCancel},
        {TrainingOptionsDialog, "F4 Up", CommandOk, 0},   // no list to drop, no button pressed
        {QuitQuestionDialog, "", CommandYes, 0},
        {QuitQuestionDialog, "n", CommandYes, CommandNo},
        {QuitQuestionDialog, "Tab y", CommandNo, CommandYes},
        {QuitQuestionDialog, "Tab Return", CommandNo, CommandNo},
        {QuitQuestionDialog, "x Return", CommandYes, CommandYes},
        {HelpDialog, "Esc", CommandOk, CommandCancel},
        {HelpDialog, "Tab Tab Down Return", HelpTextControl, CommandOk},
        {NameEntryDialog, "", NameControl, 0},
        {NameEntryDialog, "Return", NameControl, CommandOk},   // no default button: OK
        {NameEntryDialog, "Tab Tab", NameControl, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << c.dialog << " keys \"" << c.keys << "\"");
        const Pressed after = Press(c.dialog, c.keys);
        EXPECT_EQ(after.focusedId(), c.focused);
        EXPECT_EQ(after.keyboard.command, c.command);
    }
}

TEST(DialogKeys, LeaveTheEditFieldItsLettersAndCaret) {
    struct Case {
        const char* keys;
        bool taken;
    };
    const Case cases[] = {
        {"n", false},   {"Space", false}, {"Left", false}, {"Right", false}, {"Home", false},
        {"End", false}, {"Up", true},     {"PgDn", true},  {"Tab", true},    {"Esc", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const Pressed after = Press(NameEntryDialog, c.keys);
        EXPECT_EQ(after.lastTaken, c.taken);
    }
    // Alt with a button's letter presses it from the field too.
    Dialog quit = Opened(QuitQuestionDialog);
    DialogKeyboard keyboard;
    keyboard.focus = 0;   // as if an edit field had it
    EXPECT_TRUE(DesktopDialogKeys().press(quit, keyboard, DialogKeyPress{'N', false, true}));
    EXPECT_EQ(keyboard.command, CommandNo);
}

// The balls list shows 5 of its 8 items when dropped, the bugs list 7 of 9.
TEST(DialogKeys, ChooseInAListAndKeepTheChoiceInView) {
    struct Case {
        const char* keys;
        int list, selected;
        bool dropped;
        int listTop;
    };
    const Case cases[] = {
        {"Tab Tab Down Down", BallsList, 3, false, 0},
        {"Tab Tab Up Up Up", BallsList, 0, false, 0},
        {"Tab Tab End", BallsList, 7, false, 0},
        {"Tab Tab End Home", BallsList, 0, false, 0},
        {"Tab Tab PgDn", BallsList, 5, false, 0},   // a page: the rows less one
        {"Tab Tab PgDn PgDn", BallsList, 7, false, 0},
        {"Tab Tab F4", BallsList, 1, true, 1},
        {"Tab Tab F4 F4", BallsList, 1, false, 1},
        {"Tab Tab A-Down", BallsList, 1, true, 1},
        {"Tab Tab A-Down A-Up", BallsList, 1, false, 1},
        {"Tab Tab F4 End", BallsList, 7, true, 3},
        {"Tab Tab F4 End Home", BallsList, 0, true, 0},
        {"Tab Tab F4 End Up Up Up Up Up", BallsList, 2, true, 2},
        {"Tab Tab F4 Down Down Down Down Down", BallsList, 6, true, 2},
        {"Tab Tab F4 PgDn", BallsList, 5, true, 1},
        {"Tab Tab F4 Down Return", BallsList, 2, false, 1},   // Enter closes it and keeps the choice
        {"Tab Tab F4 Down Esc", BallsList, 2, false, 1},
        {"Tab Tab Tab F4", BugsList, 4, true, 2},   // the last rows shown whole
        {"Tab Tab Tab F4 Up Up Up", BugsList, 1, true, 1},
        {"Tab Tab Tab F4 Home", BugsList, 0, true, 0},
        {"Tab Tab Tab F4 Tab", ClearBlocksList, 3, false, 0},   // Tab closes it and walks on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Pressed after = Press(TrainingOptionsDialog, c.keys);
        EXPECT_EQ(after.keyboard.command, 0);
        ASSERT_EQ(after.focusedId(), c.list);
        EXPECT_EQ(after.dialog.control(c.list)->selected, c.selected);
        EXPECT_EQ(after.openListId(), c.dropped ? c.list : 0);
        if (c.dropped) {
            EXPECT_EQ(after.keyboard.listTop, c.listTop);
        }
    }
}

TEST(DialogKeys, ScrollTheTextView) {
    struct Case {
        const char* keys;
        float lines;
    };
    const Case cases[] = {{"Down Down Up", 1}, {"PgDn", 6}, {"PgUp", -6}, {"End", 1e6f}, {"Home", -1e6f}, {"Right", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const Pressed after = Press(HelpDialog, std::string("Tab Tab ") + c.keys);
        ASSERT_EQ(after.focusedId(), HelpTextControl);
        EXPECT_EQ(after.keyboard.viewScroll, c.lines);
    }
}

}   // namespace
