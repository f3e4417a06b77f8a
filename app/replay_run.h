#pragma once
#include "app/replay_script.h"
#include "app/replay_window.h"
#include "platform/audio_output.h"

// Runs the whole program on `window` and `audio` (null: silent) as `script`
// says, the dialogs answered from the script, printing the digests it asks for
// and the last one on stdout; the program's exit status.
int RunReplayScript(const ReplayScript& script, ReplayWindow& window, AudioOutput* audio = nullptr);
