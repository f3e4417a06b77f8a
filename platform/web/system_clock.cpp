#include "platform/system_clock.h"

#include <emscripten.h>

namespace {
constexpr double NanosecondsPerMillisecond = 1'000'000;
}

int64_t MonotonicNanoseconds() { return static_cast<int64_t>(emscripten_get_now() * NanosecondsPerMillisecond); }

// The page's one thread is the browser's too: the sleep hands control back
// (its events, its sound, its drawing) and resumes on the browser's timer,
// never spinning. Called every frame, also when the tick is due already.
void SleepUntil(int64_t deadline) {
    do {
        const int64_t left = deadline - MonotonicNanoseconds();
        emscripten_sleep(left > 0 ? static_cast<unsigned>((left + 999'999) / 1'000'000) : 0);
    } while (MonotonicNanoseconds() < deadline);
}
