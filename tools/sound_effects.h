#pragma once
#include <cstdint>
#include <vector>

constexpr int EffectCount = 11;

// The eleven effects in the game's order (bounce, trail closed, arrow blocked,
// ball on trail, ball meets arrow, bug meets arrow, interrupt, menu choice,
// back to menu, level complete, game over), as 16-bit samples.
std::vector<std::vector<int16_t>> SoundEffects();
