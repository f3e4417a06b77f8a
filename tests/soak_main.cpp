// zorvex-soak [FRAMES] [SEED]: random play without a display or sound, half the
// frames in campaign games and half in training games, checking the rules of
// the board after every cell tick and capture and judging every frame by what
// it did to the board. Prints what it went through and the frames per second;
// exits 1 at the first broken rule, naming the mode, seed and frame, and when
// a long run claimed nothing or completed no level.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/soak_play.h"

using enum GameMode;

namespace {
bool SoakMode(GameMode mode, uint32_t seed, long frames) {
    SoakTally tally;
    const auto start = std::chrono::steady_clock::now();
    {
        GameHarness game;
        if (!game.running()) {
            std::fprintf(stderr, "zorvex-soak: the program did not start\n");
            return false;
        }
        SoakPlay(game, mode, seed, frames, tally);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%s seed %u: %ld frames, %ld cell ticks, %d games, %d levels started, %d completed, highest level %d, "
        "%d game overs, %ld captures, %.0f frames per second\n",
        mode == Campaign ? "campaign" : "training", seed, tally.frames, tally.cellTicks, tally.games,
        tally.levelsStarted, tally.levelsCompleted, tally.highestLevel, tally.gameOvers, tally.captures,
        seconds > 0 ? tally.frames / seconds : 0.0);
    if (tally.fault.empty()) return true;
    std::printf("BROKEN (%s seed %u) %s\n", mode == Campaign ? "campaign" : "training", seed, tally.fault.c_str());
    return false;
}
}   // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::atol(argv[1]) : 1000000;
    const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1;
    if (frames <= 0) {
        std::fprintf(stderr, "usage: zorvex-soak [FRAMES] [SEED]\n");
        return 2;
    }
    const bool campaign = SoakMode(Campaign, seed, frames / 2);
    const bool training = SoakMode(Training, seed, frames - frames / 2);
    return campaign && training ? 0 : 1;
}
