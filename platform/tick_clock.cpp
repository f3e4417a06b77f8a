#include "platform/tick_clock.h"

#include "platform/system_clock.h"

namespace {
constexpr int64_t NanosecondsPerSecond = 1'000'000'000;
constexpr int64_t TicksPerSecond = 60;
constexpr int64_t MaxLagTicks = 6;

class SystemClock : public ClockSource {
public:
    int64_t now() override { return MonotonicNanoseconds(); }
    void sleepUntil(int64_t deadline) override { SleepUntil(deadline); }
};
}   // namespace

ClockSource& SystemClockSource() {
    static SystemClock clock;
    return clock;
}

void TickClock::restart() {
    start_ = source_.now();
    ticks_ = 0;
}

void TickClock::waitForTick() {
    ++ticks_;
    // Whole ticks from tick 0, so the rounding of 1/60 s never adds up.
    int64_t deadline = start_ + ticks_ * NanosecondsPerSecond / TicksPerSecond;
    if (source_.now() > deadline + MaxLagTicks * NanosecondsPerSecond / TicksPerSecond) {
        restart();
        deadline = start_;
    }
    // Also when the tick is due already: in the browser the sleep is what hands
    // each frame back to the page, and elsewhere a past deadline returns at once.
    source_.sleepUntil(deadline);
}
