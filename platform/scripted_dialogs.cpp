/*
 * Defines the single `scriptedDialogs` object, which lives as long as the program.
 */
#include "platform/scripted_dialogs.h"

ScriptedDialogs scriptedDialogs;
