// The dialogs on the real window, opened by the menu's dialog keys over a
// blank menu: what the real-window dialog tests drive. A confirmed Training
// Options dialog prints the choices a training game would start with.
#include <cstdio>

#include "app/shell.h"
#include "app/window_proc.h"
#include "game/game_state.h"
#include "gfx/menu_screen.h"
#include "platform/imgui_dialog_host.h"
#include "platform/keys.h"
#include "platform/sdl_window.h"
#include "ui/dialogs.h"

namespace {
void OpenDialogForKey(int key) {
    switch (key) {
    case Vk2:
    case VkF2:
        ShowTrainingOptions();
        if (appFlags.trainingConfirmed)
            std::printf("training balls %d bugs %d clear blocks %d\n", trainingOptions.ballsChoice + 1,
                        trainingOptions.bugsChoice, 130 - 10 * trainingOptions.clearBlocksChoice);
        else
            std::printf("training cancelled\n");
        std::fflush(stdout);
        ShowMenuScreen();
        break;
    case Vk3:
    case VkF3: ShowTopTen(); break;
    case Vk4:
    case VkF4: ShowHelp(); break;
    case Vk5:
    case VkF5:
    case VkF12:
    case VkEscape: ConfirmQuit(); break;
    default: break;
    }
}
}  // namespace

int main() {
    SdlWindow window;
    if (!window.isOpen()) {
        std::fprintf(stderr, "dialog driver: no window: %s\n", window.error());
        return 1;
    }
    gameWindow = &window;
    ImGuiDialogHost dialogs(window);
    dialogHost = &dialogs;
    if (!StartUp()) return 1;
    bool running = true;
    while (running) {
        Event event;
        if (window.hasEvent() && window.takeEvent(event)) {
            if (event.kind == EventKeyDown)
                OpenDialogForKey(event.key);
            else
                running = MainWindowProc(event);
            continue;
        }
        running = RunOnePass();
    }
    dialogHost = nullptr;
    gameWindow = nullptr;
    return 0;
}
