#include "app/replay_run.h"

#include <algorithm>
#include <cstdio>

#include "app/replay_digest.h"
#include "app/shell.h"
#include "doubles/headless_dialog_host.h"
#include "doubles/scripted_dialogs.h"
#include "ui/high_score_file.h"

int RunReplayScript(const ReplayScript& script, ReplayWindow& window, AudioOutput* audio) {
    for (const ReplayScript::TimedEvent& timed : script.events) window.schedule(timed.frame, timed.event);
    scriptedDialogs.training.assign(script.training.begin(), script.training.end());
    scriptedDialogs.names.assign(script.names.begin(), script.names.end());
    scriptedDialogs.quitAnswers.assign(script.quitAnswers.begin(), script.quitAnswers.end());
    bool ended = false;
    window.onFrameDone = [&](int frame) {
        if (std::binary_search(script.prints.begin(), script.prints.end(), frame))
            std::printf("%s\n", GameDigest(frame).c_str());
        if (frame == script.endFrame) {
            std::printf("%s\n", GameDigest(frame).c_str());
            ended = true;
            window.close();
        } else if (!script.endFrame && frame >= script.lastFrame) {
            window.close();   // the script has run out
        }
    };
    HeadlessDialogHost dialogs;   // answers from scriptedDialogs
    highScoresSavedToFile = false;
    const int status = RunZorvex(Devices{&window, &dialogs, audio});
    window.finishFrame();
    highScoresSavedToFile = true;
    window.onFrameDone = nullptr;
    if (status == 0 && !ended) std::printf("%s\n", GameDigest(window.loopFrames()).c_str());
    std::fflush(stdout);
    return status;
}
