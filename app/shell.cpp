#include "app/shell.h"

#include "app/window_proc.h"
#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "game/frame_driver.h"
#include "game/game_state.h"
#include "gfx/display_device.h"
#include "gfx/menu_screen.h"
#include "gfx/picture_assets.h"
#include "platform/window.h"
#include "ui/high_scores.h"

namespace {
bool closeRequested = false;
}

void PostCloseRequest() { closeRequested = true; }

bool RunOnePass() {
    if (closeRequested) {
        closeRequested = false;
        return MainWindowProc(Event{EventClose, VkNone, false});
    }
    Event event;
    if (gameWindow->takeEvent(event)) return MainWindowProc(event);
    if (appFlags.appActive) {
        if (appFlags.inGame)
            GameFrame();
        else
            MenuFrame();
        return true;
    }
    gameWindow->waitForEvent();
    return true;
}

bool StartUp() {
    closeRequested = false;
    if (!StartDisplay()) return false;
    appFlags.soundAvailable = LoadSoundEffects();
    LoadHighScores();
    const bool music = StartMusic(MusicFileName);
    appFlags.musicAvailable = music;
    appFlags.musicPlaying = music;
    ShowMenuScreen();
    return true;
}

int RunZorvex() {
    if (!StartUp()) return 1;
    while (RunOnePass()) {
    }
    return 0;
}

void Shutdown() {
    SaveHighScores();
    StopMusic();
    displayDevice.reset();
    DestroySoundDevice();
}
