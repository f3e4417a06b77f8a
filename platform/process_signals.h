#pragma once

// How the game takes the signals a desktop session sends it.

// A write to a pipe whose reader has gone fails with EPIPE instead of ending
// the program, so a recording piped into a closed reader costs only the recording.
void IgnoreBrokenPipes();
// A hangup (the terminal the game was started from closed) ends the program as
// SIGTERM does: through the window's close, so the high scores and a recording are saved.
void TreatHangupAsTermination();
