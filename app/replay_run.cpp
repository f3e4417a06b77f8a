/*
 * Runs the program from a script by loading the events into the ReplayWindow and the dialog
 * answers into scriptedDialogs before RunZorvex starts. A callback after a frame prints the
 * digests asked for and closes the window at the end of the script. The globals changed for the
 * run are set again afterwards.
 */
#include "app/replay_run.h"

#include <algorithm>
#include <cstdio>

#include "app/replay_digest.h"
#include "app/shell.h"
#include "platform/scripted_dialogs.h"
#include "ui/high_score_file.h"

int RunReplayScript(const ReplayScript& script, ReplayWindow& window) {
    for (const ReplayScript::TimedEvent& timed : script.events) window.schedule(timed.frame, timed.event);
    scriptedDialogs.training.assign(script.training.begin(), script.training.end());
    scriptedDialogs.names.assign(script.names.begin(), script.names.end());
    scriptedDialogs.quitAnswers.assign(script.quitAnswers.begin(), script.quitAnswers.end());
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
    Window* const outer = gameWindow;
    gameWindow = &window;
    highScoresSavedToFile = false;
    const int status = RunZorvex();
    window.finishFrame();
    highScoresSavedToFile = true;
    gameWindow = outer;
    // The callback refers to locals of this function, and the window belongs to the caller and
    // outlives them.
    window.onFrameDone = nullptr;
    // A run that did not reach an end line still gets a final digest, unless the program failed.
    if (status == 0 && !ended) std::printf("%s\n", GameDigest(window.loopFrames()).c_str());
    std::fflush(stdout);
    return status;
}
