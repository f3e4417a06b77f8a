// zorvex-replay: the game from start-up on, without a window or sound, driven
// by a script of events; prints digests of the state of play.
#include <cstdio>

#include "app/replay_run.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvex-replay SCRIPT\n");
        return 2;
    }
    ReplayScript script;
    std::string error;
    if (!LoadReplayScript(argv[1], script, error)) {
        std::fprintf(stderr, "zorvex-replay: %s\n", error.c_str());
        return 2;
    }
    ReplayWindow window;
    return RunReplayScript(script, window);
}
