#pragma once
#include <cstdint>

// What a TickClock reads and sleeps on: the system's monotonic clock in
// nanoseconds (platform/system_clock.h) unless a test gives one of its own.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual int64_t now() = 0;
    // Returns at `deadline` or a little after, never before.
    virtual void sleepUntil(int64_t deadline) = 0;
};
ClockSource& SystemClockSource();

// The game's steady 60 Hz clock. Waiting sleeps to each tick's absolute
// deadline, so the frames neither drift nor burn the processor waiting.
class TickClock {
public:
    explicit TickClock(ClockSource& source = SystemClockSource()) : source_(source) { restart(); }

    // Tick 0 is now.
    void restart();
    // Sleeps until the next tick; a clock that fell more than a few ticks
    // behind (a stall, a debugger) starts afresh instead of racing to catch up.
    void waitForTick();

private:
    ClockSource& source_;
    int64_t start_ = 0;   // the source's nanoseconds at tick 0
    int64_t ticks_ = 0;   // ticks since start_
};
