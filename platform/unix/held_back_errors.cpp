/*
 * Sends stderr to /dev/null for the object's lifetime; a duplicate in `kept_` lets the destructor
 * restore it.
 */
#include "platform/held_back_errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

HeldBackErrors::HeldBackErrors() {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    kept_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (kept_ >= 0 && dup2(nowhere, STDERR_FILENO) < 0) {
        close(kept_);
        kept_ = -1;
    }
    close(nowhere);
}

HeldBackErrors::~HeldBackErrors() {
    if (kept_ < 0) return;
    // Text still buffered goes to /dev/null, not to the restored stderr.
    std::fflush(stderr);
    dup2(kept_, STDERR_FILENO);
    close(kept_);
}
