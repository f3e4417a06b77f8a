#pragma once
#include <string>

#include "core/game_state.h"
#include "platform/dialog_host.h"

// What each dialog fills in when it opens and what its commands do; drawing
// and input belong to the dialog host. The answers are read off the dialog
// as it closed.

bool HelpProcedure(Dialog& dialog, DialogMessage message, int command);
bool AboutProcedure(Dialog& dialog, DialogMessage message, int command);
bool TopTenProcedure(Dialog& dialog, DialogMessage message, int command);
bool NameEntryProcedure(Dialog& dialog, DialogMessage message, int command);
bool ScoreOvertakenProcedure(Dialog& dialog, DialogMessage message, int command);
// Shows the stored choices; ends with CommandOk or CommandCancel and changes no choice itself.
bool TrainingOptionsProcedure(Dialog& dialog, DialogMessage message, int command);
// Ends with CommandYes or CommandNo.
bool QuitQuestionProcedure(Dialog& dialog, DialogMessage message, int command);

// The choices a closed Training Options holds: `shown` with each list's selection taken.
TrainingOptions TrainingChoices(const Dialog& closed, TrainingOptions shown);
// The name a closed name entry holds, in the table's code page, at most 29 characters.
std::string EnteredName(const Dialog& closed);
