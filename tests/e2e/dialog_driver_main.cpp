// Training Options on the real window over a blank menu, opened by the menu's
// keys 2 and F2: prints the choices a training game would start with, which
// the real-window test reads. Key 3 opens the name entry and prints the name.
#include <cstdio>
#include <optional>

#include "app/shell.h"
#include "app/window_proc.h"
#include "core/game_state.h"
#include "platform/imgui_dialog_host.h"
#include "platform/keys.h"
#include "platform/sdl_window.h"
#include "screens/menu_screen.h"
#include "ui/dialog_keys.h"
#include "ui/dialogs.h"

namespace {
void ChooseTraining() {
    if (const std::optional<TrainingOptions> chosen = ShowTrainingOptions()) {
        trainingOptions = *chosen;
        std::printf("training balls %d bugs %d clear blocks %d\n", chosen->ballsChoice + 1, chosen->bugsChoice,
                    130 - 10 * chosen->clearBlocksChoice);
    } else {
        std::printf("training cancelled\n");
    }
    std::fflush(stdout);
    ShowMenuScreen();
}

void EnterName() {
    std::printf("name %s\n", ShowNameEntry().c_str());
    std::fflush(stdout);
    ShowMenuScreen();
}
}   // namespace

int main() {
    SdlWindow window;
    if (!window.isOpen()) {
        std::fprintf(stderr, "dialog driver: no window: %s\n", window.error());
        return 1;
    }
    const DesktopDialogKeys dialogKeys;
    ImGuiDialogHost dialogs(window, dialogKeys);
    const DevicesInUse inUse(Devices{&window, &dialogs, nullptr});
    if (!StartUp()) return 1;
    bool running = true;
    while (running) {
        Event event;
        if (window.takeEvent(event)) {
            if (event.kind == EventKeyDown && (event.key == Vk2 || event.key == VkF2))
                ChooseTraining();
            else if (event.kind == EventKeyDown && event.key == Vk3)
                EnterName();
            else if (event.kind != EventKeyDown && !MainWindowProc(event)) {
                Shutdown();
                running = false;
            }
            continue;
        }
        running = RunOnePass();
    }
    return 0;
}
