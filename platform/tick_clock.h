#pragma once
#include <cstdint>

// The game's steady 60 Hz clock. Waiting sleeps to each tick's absolute
// deadline, so the frames neither drift nor burn the processor waiting.
class TickClock {
public:
    TickClock() { restart(); }

    // Tick 0 is now.
    void restart();
    // Sleeps until the next tick; a clock that fell more than a few ticks
    // behind (a stall, a debugger) starts afresh instead of racing to catch up.
    void waitForTick();

private:
    int64_t start_ = 0;   // monotonic nanoseconds of tick 0
    int64_t ticks_ = 0;   // ticks since start_
};
