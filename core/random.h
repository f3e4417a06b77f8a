#pragma once
#include <cstdint>

// The game's one random generator, never seeded: the board, the bugs and the
// menu animation all draw from it.

// lo + (next 15-bit random value mod (hi - lo)); callers pass hi > lo.
int RandomInRange(int lo, int hi);
// Puts the game's random generator back to its state at process start.
void ResetRandom();
// The generator's state, so that a test can play ahead and come back.
uint32_t RandomState();
void SetRandomState(uint32_t state);
