#pragma once
#include "platform/dialog_host.h"

// What each dialog fills in when it opens and what its commands do; drawing
// and input belong to the dialog host.

bool HelpProcedure(Dialog& dialog, DialogMessage message, int command);
bool AboutProcedure(Dialog& dialog, DialogMessage message, int command);
bool TopTenProcedure(Dialog& dialog, DialogMessage message, int command);
bool NameEntryProcedure(Dialog& dialog, DialogMessage message, int command);
bool TrainingOptionsProcedure(Dialog& dialog, DialogMessage message, int command);
// Ends with CommandYes or CommandNo.
bool QuitQuestionProcedure(Dialog& dialog, DialogMessage message, int command);
