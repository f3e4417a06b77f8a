// zorvex-replay: the game from start-up on, without a window or sound, driven
// by a script of events; prints digests of the state of play.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/replay_digest.h"
#include "app/replay_script.h"
#include "app/replay_window.h"
#include "app/shell.h"
#include "platform/data_file.h"
#include "platform/scripted_dialogs.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvex-replay SCRIPT\n");
        return 2;
    }
    std::vector<uint8_t> text;
    const DataFileFault fault = ReadDataFile(argv[1], MaxReplayScriptBytes, text);
    if (fault != DataFileReadOk) {
        std::fprintf(stderr, "zorvex-replay: the script %s %s\n", argv[1], DescribeDataFileFault(fault));
        return 2;
    }
    ReplayScript script;
    std::string error;
    if (!ParseReplayScript(std::string(text.begin(), text.end()), script, error)) {
        std::fprintf(stderr, "zorvex-replay: %s: %s\n", argv[1], error.c_str());
        return 2;
    }

    ReplayWindow window;
    for (const ReplayScript::TimedEvent& timed : script.events) window.deliverBefore(timed.frame, timed.event);
    scriptedDialogs.training.assign(script.training.begin(), script.training.end());
    scriptedDialogs.names.assign(script.names.begin(), script.names.end());
    bool ended = false;
    window.onFrameDone = [&](int frame) {
        if (std::count(script.prints.begin(), script.prints.end(), frame))
            std::printf("%s\n", GameDigest(frame).c_str());
        if (frame == script.endFrame) {
            std::printf("%s\n", GameDigest(frame).c_str());
            ended = true;
            window.close();
        } else if (!script.endFrame && frame >= script.lastFrame) {
            window.close();   // the script has run out
        }
    };
    gameWindow = &window;
    const int status = RunZorvex();
    window.finishFrame();
    gameWindow = nullptr;
    if (status != 0) return status;
    if (!ended) std::printf("%s\n", GameDigest(window.loopFrames()).c_str());
    return 0;
}
