#pragma once
#include "platform/dialog_host.h"

// Builds the dialog of template `templateId`, lets `procedure` initialise it,
// runs it modally on the active host and returns it as it closed: the command
// it ended with and what its controls hold, for the caller to act on.
Dialog RunDialog(int templateId, DialogProcedure procedure);
