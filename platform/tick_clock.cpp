#include "platform/tick_clock.h"

#include <cerrno>
#include <ctime>

namespace {
constexpr int64_t NanosecondsPerSecond = 1'000'000'000;
constexpr int64_t TicksPerSecond = 60;
constexpr int64_t MaxLagTicks = 6;

int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * NanosecondsPerSecond + now.tv_nsec;
}

void SleepUntil(int64_t deadline) {
    const timespec until{time_t(deadline / NanosecondsPerSecond), long(deadline % NanosecondsPerSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}
}  // namespace

void TickClock::restart() {
    start_ = Now();
    ticks_ = 0;
}

void TickClock::waitForTick() {
    ++ticks_;
    // Whole ticks from tick 0, so the rounding of 1/60 s never adds up.
    const int64_t deadline = start_ + ticks_ * NanosecondsPerSecond / TicksPerSecond;
    const int64_t now = Now();
    if (now > deadline + MaxLagTicks * NanosecondsPerSecond / TicksPerSecond) {
        restart();
        return;
    }
    if (now < deadline) SleepUntil(deadline);
}
