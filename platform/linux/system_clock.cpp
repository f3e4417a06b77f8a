/*
 * Reads the monotonic clock as a single nanosecond count and sleeps until a point on that same
 * clock.
 */
#include "platform/system_clock.h"

#include <cerrno>
#include <ctime>

namespace {
constexpr int64_t NanosecondsPerSecond = 1'000'000'000;
}

int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * NanosecondsPerSecond + now.tv_nsec;
}

void SleepUntil(int64_t deadline) {
    const timespec until{time_t(deadline / NanosecondsPerSecond), long(deadline % NanosecondsPerSecond)};
    // The deadline is absolute, so going back to sleep after a signal does not lengthen the wait.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}
