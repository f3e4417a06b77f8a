// zorvex-replay: runs the game without a window, driven by a script of events.
#include <cstdio>

#include "app/shell.h"
#include "platform/headless_window.h"

int main(int argc, char**) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvex-replay SCRIPT\n");
        return 2;
    }
    HeadlessWindow window;
    gameWindow = &window;
    return RunZorvex();
}
