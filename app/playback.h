#pragma once
#include "app/devices.h"
#include "app/replay_script.h"

// A replay script (a recording, or one written by hand) shown in the real
// window as it was played.

// Reads the script at `path`; false, with the replay tool's message on stderr,
// when it cannot.
bool ReadPlaybackScript(const char* path, ReplayScript& script);
// Runs the program from `script` instead of the keyboard, showing every frame
// on the window of `devices` at its pace with their sound and music; the
// dialogs are answered from the script without showing. Esc or closing the
// window stops it. Prints the digests zorvex-replay prints; the program's exit
// status.
int PlayBack(const ReplayScript& script, const Devices& devices);
