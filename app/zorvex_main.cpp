#include <cstdio>

#include "app/shell.h"
#include "platform/sdl_window.h"

int main() {
    SdlWindow window;
    if (!window.isOpen()) {
        std::fprintf(stderr, "zorvex: cannot open the game window: %s\n", window.error());
        return 1;
    }
    gameWindow = &window;
    const int status = RunZorvex();
    gameWindow = nullptr;
    return status;
}
