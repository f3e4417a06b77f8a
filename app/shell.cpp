/*
 * Runs the program from start-up through the main loop to shutdown. Each pass handles one event or
 * runs one frame, and a close event makes TakeEvent call Shutdown and end the loop. StartUp must
 * succeed before the first pass.
 */
#include "app/shell.h"

#include "app/window_proc.h"
#include "audio/music_player.h"
#include "audio/music_switch.h"
#include "audio/sound_effects.h"
#include "core/fatal_exit.h"
#include "core/game_state.h"
#include "game/frame_driver.h"
#include "gfx/display_device.h"
#include "platform/window.h"
#include "screens/menu_screen.h"
#include "screens/picture_assets.h"
#include "ui/high_score_file.h"

namespace {

bool TakeEvent(const Event& event) {
    if (MainWindowProc(event)) return true;
    Shutdown();
    return false;
}

}   // namespace

bool RunOnePass() {
    if (gameWindow->takeCloseRequest()) return TakeEvent(Event{EventClose, VkNone, false});
    Event event;
    if (gameWindow->takeEvent(event)) return TakeEvent(event);
    if (appFlags.appActive) {
        if (appFlags.inGame) {
            // The frame itself can end the game, so inGame is tested again after it.
            GameFrame(HeldSteering());
            // Waiting for a key, the game shows the same page frame after frame.
            if (appFlags.inGame && gameState.waitForKey) gameWindow->idle();
        } else
            MenuFrame();
        return true;
    }
    gameWindow->waitForEvent();
    return true;
}

bool StartUp() {
    if (!StartDisplay()) return false;
    appFlags.soundAvailable = LoadSoundEffects();
    LoadHighScores();
    fatalShutdown = Shutdown;   // from here on a fatal error saves the table it has read
    StartMusicAtStartUp();
    ShowMenuScreen();
    return true;
}

int RunZorvex(const Devices& devices) {
    const DevicesInUse inUse(devices);
    if (!StartUp()) return 1;
    while (RunOnePass()) {
    }
    return 0;
}

void Shutdown() {
    // Cleared first, so a fatal error during the steps below does not enter Shutdown a second
    // time.
    fatalShutdown = nullptr;
    SaveHighScores();
    StopMusic();
    displayDevice.reset();
    DestroySoundDevice();
}
