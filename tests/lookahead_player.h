#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "tests/game_harness.h"

// A player that looks ahead: from claimed ground it tries excursions out over
// open ground and back, each played straight on the records (random state
// included) and then put back, and plays the one that claims most for least.

struct Plan {
    int waitTicks = 0;
    std::vector<int> moves;   // headings, one cell each
};

// Plays a plan by keys, one cell step at a time.
class PlanKeys {
public:
    explicit PlanKeys(GameHarness& game) : game_(game) {}

    void start(const Plan& plan);
    // Call at a cell corner (stepFrame 0): holds the key for the next cell
    // step (all keys up for the plan's last step); false once the plan is played.
    bool step();
    // Lets go of the held key and drops the rest of the plan.
    void stop();
    bool active() const { return next_ < keys_.size(); }

private:
    GameHarness& game_;
    std::vector<int> keys_;   // the heading held for each cell step, -1 for none
    size_t next_ = 0;
    int held_ = -1;
};

class LookAheadPlayer {
public:
    LookAheadPlayer(GameHarness& game, uint32_t seed) : keys(game), game_(game), random_(seed) {}

    // What `plan` would claim, less what it would cost, per cell step.
    double lookAhead(const Plan& plan);
    // From a cell corner on claimed ground: the excursion worth most, or a
    // wait of one cell step when none is worth anything.
    Plan bestExcursion();
    // Plays the best excursion to its end.
    void claimSafely();
    // Plays `plan` to its end.
    void play(const Plan& plan);

    PlanKeys keys;

private:
    GameHarness& game_;
    std::mt19937 random_;
};
