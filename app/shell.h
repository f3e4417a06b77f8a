#pragma once
#include "app/devices.h"

// The application shell: start-up, the main loop and shutdown.

// Starts every subsystem in order on the devices in use and shows the menu;
// false when the display could not be started (it has said why on stderr).
bool StartUp();
// StartUp on `devices`, then the main loop until the window closes; the
// process's exit status.
int RunZorvex(const Devices& devices);
// One pass of the main loop: one waiting event, else one frame while active,
// else sleep until an event. False once the program has shut down.
bool RunOnePass();
// Saves the high scores and releases the devices; runs when the window closes,
// or on the way out of a fatal error.
void Shutdown();
