#pragma once
#include "platform/keys.h"
#include "platform/window.h"
#include "playfield/cell_tick.h"

// The key the key tables take for a pressed `key`: a game controller's confirm
// button answers the exit question in a game and starts a campaign in the menu.
int KeyForTables(int key);
// Turns one window event into the game's actions. False when the window has
// closed: the caller shuts the program down.
bool MainWindowProc(const Event& event);
// The direction keys held down now, for the frame driver.
Steering HeldSteering();
