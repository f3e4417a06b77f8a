#pragma once
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "tests/game_harness.h"

// Long random play through the real main loop: a player that presses and
// releases keys at random (from a fixed seed, so a failure replays), starts a
// new game whenever the menu shows, and checks the rules of the board after
// every frame that ends between cell ticks.

// What a soak run went through.
struct SoakTally {
    long frames = 0;
    long cellTicks = 0;
    int games = 0;
    int levelsStarted = 0;
    int levelsCompleted = 0;
    int highestLevel = 0;
    int gameOvers = 0;
    std::string fault;   // the first broken rule, with its frame; empty while all hold
};

// The first rule of the board and the records that does not hold, or "" when
// all do. Call it between cell ticks (stepFrame 0) while a game is on.
std::string BrokenPlayInvariant();

// Plays `frames` more frames of random `mode` games on `game`, which must show
// the menu or a game of that mode; stops early at the first broken rule.
void SoakPlay(GameHarness& game, GameMode mode, uint32_t seed, long frames, SoakTally& tally);
