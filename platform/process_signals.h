#pragma once

// How the game takes the signals a desktop session sends it.

// A write to a pipe whose reader has gone fails with EPIPE, and one past the
// file-size limit (ulimit -f) with EFBIG, instead of ending the program: a
// recording or a screenshot that cannot be written costs only itself.
void IgnoreSignalsOfFailedWrites();
// A hangup (the terminal the game was started from closed) ends the program as
// SIGTERM does: through the window's close, so the high scores and a recording are saved.
void TreatHangupAsTermination();
