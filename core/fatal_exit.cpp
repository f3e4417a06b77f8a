#include "core/fatal_exit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

FatalShutdown fatalShutdown = nullptr;

void ExitFatally(const char* reason) {
    if (reason) std::fprintf(stderr, "zorvex: %s\n", reason);
    if (const FatalShutdown shutdown = std::exchange(fatalShutdown, nullptr)) shutdown();
    std::exit(1);
}
