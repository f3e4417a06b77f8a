#pragma once
#include "platform/keys.h"
#include "platform/window.h"

// The key the key tables take for a pressed `key`: a game controller's confirm
// button answers the exit question in a game and starts a campaign in the menu.
int KeyForTables(int key);
// Turns one window event into the game's actions. False once the window has
// closed and the program has shut down.
bool MainWindowProc(const Event& event);
