#pragma once
#include "platform/dialog_host.h"

// Builds the dialog of template `templateId`, lets `procedure` initialise it,
// runs it modally on the active host and returns the result it ended with.
int RunDialog(int templateId, DialogProcedure procedure);
