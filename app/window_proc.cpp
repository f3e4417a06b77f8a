// Placeholder window procedure: activation and closing only.
#include "app/window_proc.h"

#include "app/shell.h"
#include "game/game_state.h"

bool MainWindowProc(const Event& event) {
    switch (event.kind) {
    case EventClose:
        Shutdown();
        return false;
    case EventActivate:
        appFlags.appActive = event.active;
        return true;
    default:
        return true;
    }
}
