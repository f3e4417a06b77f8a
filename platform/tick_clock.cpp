#include "platform/tick_clock.h"

#include "platform/system_clock.h"

namespace {
constexpr int64_t NanosecondsPerSecond = 1'000'000'000;
constexpr int64_t TicksPerSecond = 60;
constexpr int64_t MaxLagTicks = 6;
}   // namespace

void TickClock::restart() {
    start_ = MonotonicNanoseconds();
    ticks_ = 0;
}

void TickClock::waitForTick() {
    ++ticks_;
    // Whole ticks from tick 0, so the rounding of 1/60 s never adds up.
    const int64_t deadline = start_ + ticks_ * NanosecondsPerSecond / TicksPerSecond;
    const int64_t now = MonotonicNanoseconds();
    if (now > deadline + MaxLagTicks * NanosecondsPerSecond / TicksPerSecond) {
        restart();
        return;
    }
    // Also when the tick is due already: in the browser the sleep is what hands
    // each frame back to the page, and elsewhere a past deadline returns at once.
    SleepUntil(deadline);
}
