#pragma once
#include <cstdint>

// The system's monotonic clock in nanoseconds, and a sleep to a deadline on it.
int64_t MonotonicNanoseconds();
// Returns at `deadline` or a little after, never before.
void SleepUntil(int64_t deadline);
