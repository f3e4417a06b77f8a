/*
 * Defines the one set of answer queues, which starts empty.
 */
#include "doubles/scripted_dialogs.h"

ScriptedDialogs scriptedDialogs;
