// zorvex-replay: the game from start-up on, without a window or sound, driven
// by a script of events; prints digests of the state of play.
#include <cstdio>

#include "app/replay_run.h"
#include "platform/printable_text.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvex-replay SCRIPT\n");
        return 2;
    }
    ReplayScript script;
    std::string error;
    if (!LoadReplayScript(argv[1], script, error)) {
        std::fprintf(stderr, "zorvex-replay: %s\n", QuotedForMessage(error).c_str());
        return 2;
    }
    if (!script.warning.empty()) std::fprintf(stderr, "zorvex-replay: %s\n", QuotedForMessage(script.warning).c_str());
    ReplayWindow window;
    return RunReplayScript(script, window);
}
