#include "platform/process_signals.h"

#include <csignal>

#include <unistd.h>

namespace {
// SDL turns SIGTERM into the window's close; a hangup is passed on to it.
void PassHangupOn(int) { kill(getpid(), SIGTERM); }
}   // namespace

void IgnoreSignalsOfFailedWrites() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void TreatHangupAsTermination() {
    struct sigaction action {};
    // Started with nohup, the game keeps ignoring it.
    if (sigaction(SIGHUP, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) return;
    action = {};
    action.sa_handler = PassHangupOn;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}
