#include <cstdio>

#include "app/shell.h"
#include "platform/imgui_dialog_host.h"
#include "platform/sdl_audio_output.h"
#include "platform/sdl_window.h"

int main() {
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
    const int status = RunZorvex();
    audioOutput = nullptr;
    dialogHost = nullptr;
    gameWindow = nullptr;
    return status;
}
