#include <cstdio>
#include <cstring>
#include <memory>

#include "app/playback.h"
#include "app/recording.h"
#include "app/shell.h"
#include "platform/imgui_dialog_host.h"
#include "platform/sdl_audio_output.h"
#include "platform/sdl_window.h"

int main(int argc, char** argv) {
    const char* recordPath = nullptr;
    const char* playPath = nullptr;
    if (argc == 3 && std::strcmp(argv[1], "--record") == 0) {
        recordPath = argv[2];
    } else if (argc == 3 && std::strcmp(argv[1], "--play") == 0) {
        playPath = argv[2];
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: zorvex [--record FILE | --play FILE]\n");
        return 2;
    }
    // A script or a recording file that cannot be had is said before any window opens.
    ReplayScript script;
    if (playPath && !ReadPlaybackScript(playPath, script)) return 2;
    std::unique_ptr<Recording> recording;
    if (recordPath) {
        recording = std::make_unique<Recording>(recordPath, ZORVEX_VERSION);
        if (!recording->isOpen()) {
            std::fprintf(stderr, "zorvex: cannot record to %s: %s\n", recordPath, recording->error().c_str());
            return 2;
        }
    }

    SdlWindow window;
    if (!window.isOpen()) {
        std::fprintf(stderr, "zorvex: cannot open the game window: %s\n", window.error());
        return 1;
    }
    gameWindow = &window;
    ImGuiDialogHost dialogs(window);
    dialogHost = &dialogs;
    // Without a sound device the game runs silent.
    SdlAudioOutput audio;
    if (audio.isOpen())
        audioOutput = &audio;
    else
        std::fprintf(stderr, "zorvex: no sound: %s\n", audio.error());
    int status;
    if (playPath)
        status = PlayBack(script, window);
    else if (recording)
        status = recording->run(window, dialogs);
    else
        status = RunZorvex();
    audioOutput = nullptr;
    dialogHost = nullptr;
    gameWindow = nullptr;
    return status;
}
