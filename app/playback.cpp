/*
 * Loads a replay script, reporting trouble on stderr, and runs it through a ReplayWindow that
 * shows on the real one.
 */
#include "app/playback.h"

#include <cstdio>
#include <string>

#include "app/replay_run.h"
#include "platform/printable_text.h"

bool ReadPlaybackScript(const char* path, ReplayScript& script) {
    std::string error;
    if (LoadReplayScript(path, script, error)) {
        // A warning is no failure: the script is still played without its cut last line.
        if (!script.warning.empty()) std::fprintf(stderr, "zorvex: %s\n", QuotedForMessage(script.warning).c_str());
        return true;
    }
    std::fprintf(stderr, "zorvex: %s\n", QuotedForMessage(error).c_str());
    return false;
}

int PlayBack(const ReplayScript& script, const Devices& devices) {
    ReplayWindow window;
    window.showOn(devices.window);
    return RunReplayScript(script, window, devices.audio);
}
