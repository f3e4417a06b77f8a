#include <cstdio>

#include "app/shell.h"
#include "platform/imgui_dialog_host.h"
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
    const int status = RunZorvex();
    dialogHost = nullptr;
    gameWindow = nullptr;
    return status;
}
