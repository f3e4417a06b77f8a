#pragma once
#include "platform/keys.h"
#include "platform/window.h"

// Turns one window event into the game's actions. False once the window has
// closed and the program has shut down.
bool MainWindowProc(const Event& event);
