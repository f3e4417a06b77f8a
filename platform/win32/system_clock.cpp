#include <windows.h>

#include "platform/system_clock.h"

namespace {
constexpr int64_t NanosecondsPerSecond = 1'000'000'000;

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

// The timer the clock sleeps on. A high-resolution timer (Windows 10 1803 on)
// wakes within a fraction of a millisecond; elsewhere the system's timer
// resolution is raised to 1 ms for the life of the game.
class SleepTimer {
public:
    SleepTimer() {
        timer_ = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        if (!timer_) {
            raisedResolution_ = timeBeginPeriod(1) == TIMERR_NOERROR;
            timer_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        }
    }
    ~SleepTimer() {
        if (timer_) CloseHandle(timer_);
        if (raisedResolution_) timeEndPeriod(1);
    }
    SleepTimer(const SleepTimer&) = delete;
    SleepTimer& operator=(const SleepTimer&) = delete;

    void sleep(int64_t nanoseconds) {
        LARGE_INTEGER due;
        due.QuadPart = -(nanoseconds / 100);   // relative, in 100 ns units
        if (timer_ && SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE))
            WaitForSingleObject(timer_, INFINITE);
        else
            Sleep(DWORD(nanoseconds / 1'000'000));
    }

private:
    HANDLE timer_ = nullptr;
    bool raisedResolution_ = false;
};

}   // namespace

int64_t MonotonicNanoseconds() {
    static const int64_t frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return int64_t(f.QuadPart);
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    // Seconds and remainder apart, so the product never overflows.
    return counter.QuadPart / frequency * NanosecondsPerSecond +
           counter.QuadPart % frequency * NanosecondsPerSecond / frequency;
}

void SleepUntil(int64_t deadline) {
    static SleepTimer timer;
    // A timer may wake a little early; sleep again for what is left.
    for (int64_t now = MonotonicNanoseconds(); now < deadline; now = MonotonicNanoseconds())
        timer.sleep(deadline - now);
}
