/*
 * Ends the process with status 1, after an optional message and shutdown hook.
 */
#include "core/fatal_exit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/program_name.h"

FatalShutdown fatalShutdown = nullptr;

void ExitFatally(const char* reason) {
    if (reason) std::fprintf(stderr, "%s: %s\n", programName, reason);
    // Cleared before the call, so a shutdown that itself fails fatally goes straight to the exit.
    if (const FatalShutdown shutdown = std::exchange(fatalShutdown, nullptr)) shutdown();
    std::exit(1);
}
