/*
 * The pointer itself is not const, so the name can be switched at run time.
 */
#include "platform/program_name.h"

const char* programName = "zorvex";
