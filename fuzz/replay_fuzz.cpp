// Any bytes as a replay script, run through the whole program from start-up
// on, headless, for up to a few thousand frames: nothing the script says may
// crash the game, read outside a buffer or set off the undefined-behaviour
// sanitizer. Each run starts from the records of a fresh process, so a
// finding replays alone.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/replay_run.h"
#include "build_paths.h"
#include "core/game_state.h"
#include "core/random.h"
#include "doubles/scripted_dialogs.h"
#include "playfield/playfield.h"
#include "ui/high_scores.h"

namespace {
// Long enough for a level to be played, short enough for many runs a second.
constexpr int MostFrames = 3000;
}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The game reads its data files where the build generated them, and never
    // writes there: a replay saves no high scores.
    if (chdir(ZORVEX_DATA_DIR) != 0) std::abort();
    // The digests are of no interest here.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReplayScript script;
    std::string error;
    if (!ParseReplayScript(std::string(reinterpret_cast<const char*>(data), size), script, error)) return 0;
    if (script.endFrame == 0 ? script.lastFrame > MostFrames : script.endFrame > MostFrames)
        script.endFrame = MostFrames;
    ResetGameRecords();
    ClearPlayfieldRecords();
    ResetRandom();
    ResetHighScores();
    scriptedDialogs = ScriptedDialogs{};
    ReplayWindow window;
    RunReplayScript(script, window);
    return 0;
}
