#pragma once

// The exit status of a program run through popen/pclose or system: POSIX
// packs it into a wait status, Windows returns it as it is.
#ifdef _WIN32
inline int ExitStatus(int status) { return status; }
#else
#include <sys/wait.h>
inline int ExitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
#endif
