/*
 * Turns window events into game and menu actions. A key press goes through KeyForTables and then
 * to the game's or the menu's key table, whichever appFlags.inGame selects. Direction keys only
 * set flags in heldKeys, which the main loop reads through HeldSteering for each game frame.
 */
#include "app/window_proc.h"

#include <optional>

#include "audio/music_switch.h"
#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "game/frame_driver.h"
#include "game/levels.h"
#include "game/play_control.h"
#include "screens/menu_screen.h"
#include "ui/dialogs.h"

namespace {

// The direction keys held down in a game; the frame driver is handed them as a value.
Steering heldKeys;

// The flag a direction key holds down, or nullptr for any other key.
bool* HeldFlagOf(int key) {
    // An arrow key and its numpad twin share one flag, so releasing either clears it.
    switch (key) {
    case VkRight:
    case VkNumpad6: return &heldKeys.right;
    case VkDown:
    case VkNumpad2: return &heldKeys.down;
    case VkLeft:
    case VkNumpad4: return &heldKeys.left;
    case VkUp:
    case VkNumpad8: return &heldKeys.up;
    default: return nullptr;
    }
}

// A new game starts with no key held, whatever was held when the last one ended.
void StartGame() {
    heldKeys = Steering{};
    StartNewGame();
}

void GameKeyDown(int key) {
    // Comes before the key is looked up, so a direction key ends the wait as well as steering.
    EndWaitForKey();
    if (bool* held = HeldFlagOf(key)) {
        *held = true;
        return;
    }
    switch (key) {
    case VkPause:
    case VkP:
        if (PauseGame()) PlaySoundEffect(SoundInterrupt, CentreColumn);
        return;
    case VkEscape:
    case VkF12:
        if (AskToLeaveGame()) PlaySoundEffect(SoundInterrupt, CentreColumn);
        return;
    case VkY:
        // Y leaves the game only while the exit question is open; otherwise it does nothing.
        if (!gameState.exitAsked) return;
        PlaySoundEffect(SoundBackToMenu, CentreColumn);
        LeaveGame();
        ShowMenuScreen();
        return;
    case VkS: appFlags.soundOn = !appFlags.soundOn; return;
    default: DismissExitQuestion(); return;
    }
}

void StartFromMenu(int levelNumber) {
    ChooseGame(levelNumber);
    LeaveMenuScreen();
    PlaySoundEffect(SoundMenuChoice, CentreColumn);
}

void MenuKeyDown(int key) {
    switch (key) {
    case Vk1:
    case VkF1:
        StartFromMenu(1);
        StartGame();
        return;
    case Vk2:
    case VkF2:
        StartFromMenu(0);
        // StartFromMenu has already left the menu, so a cancelled dialog must show it again.
        // trainingOptions is set before StartGame and keeps its old values on cancel.
        if (const std::optional<TrainingOptions> chosen = ShowTrainingOptions()) {
            trainingOptions = *chosen;
            PlaySoundEffect(SoundMenuChoice, CentreColumn);
            StartGame();
        } else {
            PlaySoundEffect(SoundBackToMenu, CentreColumn);
            ShowMenuScreen();
        }
        return;
    case Vk3:
    case VkF3: ShowTopTen(); return;
    case Vk4:
    case VkF4: ShowHelp(); return;
    case Vk5:
    case VkF5:
    case VkEscape:
    case VkF12: ConfirmQuit(); return;
    case VkM: ToggleMusic(); return;
    case VkS: appFlags.soundOn = !appFlags.soundOn; return;
    default: return;
    }
}

void KeyUp(int key) {
    if (bool* held = HeldFlagOf(key)) *held = false;
}

void Activate(bool active) {
    appFlags.appActive = active;
    // Losing the focus only clears the flag, which stops RunOnePass from running frames; the
    // screen is redrawn on return.
    if (!active) return;
    // The platform keeps the mouse cursor hidden over the window.
    if (appFlags.menuShown) ShowMenuScreen();
    if (appFlags.inGame) RestoreGameScreen();
}

}   // namespace

Steering HeldSteering() { return heldKeys; }

int KeyForTables(int key) {
    // With the exit question open in a game, the button acts as Y and leaves; in the menu it acts
    // as 1.
    if (key != VkPadConfirm) return key;
    return appFlags.inGame ? VkY : Vk1;
}

bool MainWindowProc(const Event& event) {
    switch (event.kind) {
    case EventClose: return false;
    case EventActivate: Activate(event.active); return true;
    case EventKeyDown: {
        const int key = KeyForTables(event.key);
        if (appFlags.inGame)
            GameKeyDown(key);
        else
            MenuKeyDown(key);
        return true;
    }
    case EventKeyUp: KeyUp(event.key); return true;
    }
    return true;
}
