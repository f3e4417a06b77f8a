// What each key of the menu opens or starts.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_state.h"
#include "doubles/headless_dialog_host.h"
#include "tests/game_harness.h"

namespace {

// Answers as the headless host does and notes each dialog it was given.
class NotingDialogHost : public HeadlessDialogHost {
public:
    void runModal(Dialog& dialog) override {
        opened.push_back(dialog.layout->id);
        HeadlessDialogHost::runModal(dialog);
    }
    std::vector<int> opened;
};

TEST(MenuKeys, EachKeyOpensItsDialogOrStartsItsGame) {
    constexpr int Menu = -1;   // the level of no game: still in the menu
    struct Case {
        const char* name;
        int key;
        std::vector<int> dialogs;
        int level;
        bool running;   // the quit question is answered Yes
    };
    const Case cases[] = {
        {"1", Vk1, {}, 1, true},
        {"F1", VkF1, {}, 1, true},
        {"2", Vk2, {TrainingOptionsDialog}, 0, true},
        {"F2", VkF2, {TrainingOptionsDialog}, 0, true},
        {"3", Vk3, {TopTenDialog}, Menu, true},
        {"F3", VkF3, {TopTenDialog}, Menu, true},
        {"4", Vk4, {HelpDialog}, Menu, true},
        {"F4", VkF4, {HelpDialog}, Menu, true},
        {"5", Vk5, {QuitQuestionDialog}, Menu, false},
        {"F5", VkF5, {QuitQuestionDialog}, Menu, false},
        {"Escape", VkEscape, {QuitQuestionDialog}, Menu, false},
        {"F12", VkF12, {QuitQuestionDialog}, Menu, false},
        {"P", VkP, {}, Menu, true},
        {"Y", VkY, {}, Menu, true},
        {"Other", VkOther, {}, Menu, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        NotingDialogHost dialogs;
        const DevicesInUse noting({.window = &game.window, .dialogs = &dialogs});
        game.tap(c.key);
        game.runFrames(1);
        EXPECT_EQ(dialogs.opened, c.dialogs);
        EXPECT_EQ(appFlags.inGame, c.level == Menu ? 0 : 1);
        if (c.level != Menu) {
            EXPECT_EQ(gameState.levelNumber, c.level);
        }
        EXPECT_EQ(game.running(), c.running);
    }
}

}   // namespace
