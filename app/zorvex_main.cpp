#include <cstdio>

#include "app/command_line.h"
#include "app/shell.h"
#include "platform/fluid_synth.h"
#include "platform/imgui_dialog_host.h"
#include "platform/sdl_audio_output.h"
#include "platform/sdl_window.h"

int main(int argc, char** argv) {
    CommandLineOptions options;
    std::string error;
    if (!ParseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "zorvex: %s\n", error.c_str());
        return 2;
    }
    if (options.help || options.version) {
        std::fputs(options.help ? UsageText().c_str() : VersionText().c_str(), stdout);
        return 0;
    }
    // options.recordPath and options.playPath are for the recording and its playback.
    SdlWindow window(WindowPlacement{options.fullScreen, options.scale});
    if (!window.isOpen()) {
        std::fprintf(stderr, "zorvex: cannot open the game window: %s\n", window.error());
        return 1;
    }
    gameWindow = &window;
    ImGuiDialogHost dialogs(window);
    dialogHost = &dialogs;
    ChooseSoundfont(options.soundfontPath);
    // Without a sound device the game runs silent.
    SdlAudioOutput audio;
    if (audio.isOpen())
        audioOutput = &audio;
    else
        std::fprintf(stderr, "zorvex: no sound: %s\n", audio.error());
    const int status = RunZorvex();
    audioOutput = nullptr;
    dialogHost = nullptr;
    gameWindow = nullptr;
    return status;
}
