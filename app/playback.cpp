#include "app/playback.h"

#include <cstdio>
#include <string>

#include "app/replay_run.h"
#include "platform/printable_text.h"
#include "platform/dialog_host.h"

bool ReadPlaybackScript(const char* path, ReplayScript& script) {
    std::string error;
    if (LoadReplayScript(path, script, error)) {
        if (!script.warning.empty()) std::fprintf(stderr, "zorvex: %s\n", QuotedForMessage(script.warning).c_str());
        return true;
    }
    std::fprintf(stderr, "zorvex: %s\n", QuotedForMessage(error).c_str());
    return false;
}

int PlayBack(const ReplayScript& script, Window& viewer) {
    ReplayWindow window;
    window.showOn(&viewer);
    // The headless host answers the dialogs as the replay does.
    DialogHost* const outerDialogs = dialogHost;
    dialogHost = nullptr;
    const int status = RunReplayScript(script, window);
    dialogHost = outerDialogs;
    return status;
}
