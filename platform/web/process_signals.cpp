#include "platform/process_signals.h"

// A page has no pipes and no terminal: nothing sends it these signals.
void IgnoreSignalsOfFailedWrites() {}
void TreatHangupAsTermination() {}
