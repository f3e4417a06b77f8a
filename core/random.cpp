#include "core/random.h"

namespace {
// The 15-bit generator of the C runtime the game was made with, never seeded.
uint32_t randomState = 1;
}   // namespace

int RandomInRange(int lo, int hi) {
    randomState = randomState * 214013u + 2531011u;
    const int value = static_cast<int>((randomState >> 16) & 0x7FFF);
    return lo + value % (hi - lo);
}

void ResetRandom() { randomState = 1; }
uint32_t RandomState() { return randomState; }
void SetRandomState(uint32_t state) { randomState = state; }
