#include "platform/process_signals.h"

// Windows has none of these signals, so both do nothing there. A write to a pipe
// whose reader has gone fails with an error and ends nothing. zorvex.exe is a
// windowed program without a console of its own (it borrows one only for
// --help and --version), so no console close reaches it while it plays; its
// window's close comes as SDL's quit, which saves as a hangup does on Linux.
void IgnoreSignalsOfFailedWrites() {}

void TreatHangupAsTermination() {}
