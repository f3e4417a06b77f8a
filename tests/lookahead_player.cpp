/*
 * Picks moves for a test player by trying them out on the game's global records. Random excursions
 * are built on shortest walks over claimed ground, each is run through MotionStep and undone from
 * a Snapshot, and the one with the best value is then played as real key presses through the
 * harness. The trial and the real play take their keys from the same KeysOf list, so both hold the
 * same headings in the same order. Planning reads the arrow's current cell, so it has to start
 * from a cell corner on claimed ground.
 */
#include "tests/lookahead_player.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <utility>

#include "core/game_state.h"
#include "core/random.h"
#include "platform/keys.h"
#include "playfield/motion.h"
#include "playfield/playfield.h"

using enum CellCode;

namespace {

// Everything the rules read and write.
struct Snapshot {
    // The members initialise themselves from the globals, so creating a Snapshot is the save. A
    // global that MotionStep changes has to be listed both here and in restore, or a trial leaks
    // into the real game.
    AppFlags app = appFlags;
    GameState game = gameState;
    PhaseState phase = phaseState;
    Playfield grid = playfield;
    Arrow pointer = arrow;
    std::vector<Ball> ballSlots{balls, balls + BallSlots};
    std::vector<Bug> bugSlots{bugs, bugs + BugSlots};
    // Saved too, so that trials do not shift the random numbers the real game draws next.
    uint32_t random = RandomState();

    void restore() const {
        appFlags = app;
        gameState = game;
        phaseState = phase;
        playfield = grid;
        arrow = pointer;
        std::copy(ballSlots.begin(), ballSlots.end(), balls);
        std::copy(bugSlots.begin(), bugSlots.end(), bugs);
        SetRandomState(random);
    }
};

// Headings run clockwise from right, as in SteeringOf, StepCol and StepRow, so (heading + 2) % 4
// is the opposite one.
constexpr int DirectionKeys[4] = {VkRight, VkDown, VkLeft, VkUp};   // by Heading

// The direction key of Heading `key` held alone, or none for -1.
Steering SteeringOf(int key) { return Steering{.right = key == 0, .down = key == 1, .left = key == 2, .up = key == 3}; }
constexpr int StepCol[4] = {1, 0, -1, 0}, StepRow[4] = {0, 1, 0, -1};

bool Claimed(int col, int row) {
    const CellCode code = playfield.at(col, row);
    return code == Filled || code == Interior;
}

// Walks over claimed ground from the arrow's cell: the first step towards each
// cell, and how far each cell is (-1 where it cannot go).
struct Walks {
    // Indexed by column * BoardRows + row. Holds the cell before this one on the walk, the cell
    // itself at the start, and -1 where no walk arrives.
    int from[BoardCellCount];
    int distance[BoardCellCount];

    Walks() {
        std::fill(std::begin(from), std::end(from), -1);
        std::fill(std::begin(distance), std::end(distance), -1);
        const int start = CellColumnAt(arrow.x) * BoardRows + CellRowAt(arrow.y);
        std::deque<int> queue{start};
        from[start] = start;
        distance[start] = 0;
        // Breadth first, so the first arrival at a cell is by a shortest walk and later arrivals
        // are skipped.
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            for (int d = 0; d < 4; ++d) {
                const int c = cell / BoardRows + StepCol[d], r = cell % BoardRows + StepRow[d];
                if (c < 0 || c >= BoardCols || r < 0 || r >= BoardRows || !Claimed(c, r)) continue;
                const int next = c * BoardRows + r;
                if (from[next] >= 0) continue;
                from[next] = cell;
                distance[next] = distance[cell] + 1;
                queue.push_back(next);
            }
        }
    }

    // The moves of the shortest walk to `target`.
    std::vector<int> to(int target) const {
        std::vector<int> moves;
        // Follows the cells back to the start, so the moves come out reversed. `target` must have
        // been reached: a -1 would be used as an index.
        for (int cell = target; from[cell] != cell; cell = from[cell]) {
            const int prev = from[cell];
            const int dc = cell / BoardRows - prev / BoardRows, dr = cell % BoardRows - prev % BoardRows;
            for (int d = 0; d < 4; ++d)
                if (StepCol[d] == dc && StepRow[d] == dr) moves.push_back(d);
        }
        std::reverse(moves.begin(), moves.end());
        return moves;
    }
};

// Excursions out from claimed ground near the arrow: in, along, and back out
// the way it came in, closing on claimed ground.
std::vector<Plan> Excursions(std::mt19937& random) {
    const Walks walks;
    std::vector<int> starts;   // cell * 4 + heading into open ground
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        if (walks.distance[cell] < 0 || walks.distance[cell] > 24) continue;
        for (int d = 0; d < 4; ++d) {
            const int c = cell / BoardRows + StepCol[d], r = cell % BoardRows + StepRow[d];
            if (c > 0 && c < BoardCols - 1 && r > 0 && r < BoardRows - 1 && playfield.at(c, r) == Empty)
                starts.push_back(cell * 4 + d);
        }
    }
    std::vector<Plan> plans;
    if (starts.empty()) return plans;
    for (int i = 0; i < 24; ++i) {
        // Undoes the packing above: cell 100 with heading 3 is stored as 403, and 403 / 4 and 403
        // % 4 give them back.
        const int start = starts[random() % starts.size()];
        // Adding 1 or 3 turns a quarter either way, so heading 0 goes along 1 or 3.
        const int in = start % 4, along = (in + (random() % 2 ? 1 : 3)) % 4;
        const int depth = 1 + int(random() % 6), length = 1 + int(random() % 16);
        Plan plan{0, walks.to(start / 4)};
        plan.moves.insert(plan.moves.end(), depth, in);
        plan.moves.insert(plan.moves.end(), length, along);
        // One step more than went in: from column 10, three steps right reach 13 and four back aim
        // for 9, one past the starting column.
        plan.moves.insert(plan.moves.end(), depth + 1, (in + 2) % 4);
        plans.push_back(plan);
    }
    return plans;
}

// The heading held for each cell step of `plan`, -1 for none.
std::vector<int> KeysOf(const Plan& plan) {
    // The closing -1 adds a step with no key held, so even a plan without moves has one entry.
    std::vector<int> keys(plan.waitTicks, -1);
    keys.insert(keys.end(), plan.moves.begin(), plan.moves.end());
    keys.push_back(-1);
    return keys;
}

}   // namespace

void PlanKeys::start(const Plan& plan) {
    keys_ = KeysOf(plan);
    next_ = 0;
}

bool PlanKeys::step() {
    if (!active()) return false;
    const int key = keys_[next_++];
    const int want = key < 0 ? -1 : DirectionKeys[key];
    // The old key is released before the new one is pressed, so two headings are not held
    // together. A repeated heading sends nothing and the key stays down.
    if (held_ != want && held_ >= 0) game_.release(held_);
    if (held_ != want && want >= 0) game_.press(want);
    held_ = want;
    return true;
}

void PlanKeys::stop() {
    if (held_ >= 0) game_.release(held_);
    held_ = -1;
    keys_.clear();
    next_ = 0;
}

double LookAheadPlayer::lookAhead(const Plan& plan) {
    // The rules alone, neither heard nor drawn, and undone afterwards.
    const Snapshot before;
    const int open = CountCells(Empty);
    const unsigned life = gameState.lifeMeter;
    const std::vector<int> planKeys = KeysOf(plan);
    bool complete = false, stopped = false;
    for (int key : planKeys) {
        const Steering held = SteeringOf(key);
        // Each entry is held for six MotionSteps. Once the level or game has ended, the remaining
        // entries run none.
        for (int f = 0; f < 6 && !stopped; ++f) {
            const PlayReport report = MotionStep(held);
            stopped = report.levelComplete || report.gameOver;
            complete = report.levelComplete && !report.gameOver;   // a game over after it ends the game instead
        }
    }
    const int lost = std::abs(int(life) - int(gameState.lifeMeter));   // training's meter counts damage up
    // Closing 60 open cells while losing 1 from the meter over 20 entries gives (60 - 40) / 20 =
    // 1. Completing the level outranks such sums.
    const double value = complete ? 1e6 : double(open - CountCells(Empty) - 40 * lost) / double(planKeys.size());
    // Only now, because the value above is read from the records the trial changed.
    before.restore();
    return value;
}

Plan LookAheadPlayer::bestExcursion() {
    Plan best{1, {}};
    // Starting from 0 with a strict comparison leaves the waiting plan in place unless an
    // excursion gains something. Among equals the earlier one stays.
    double bestValue = 0;
    for (const Plan& plan : Excursions(random_)) {
        const double value = lookAhead(plan);
        if (value > bestValue) {
            bestValue = value;
            best = plan;
        }
    }
    return best;
}

void LookAheadPlayer::play(const Plan& plan) {
    // step sets the key first, then the game runs on to the next cell tick. The list's last entry
    // is -1, so no key is left down at the end.
    for (keys.start(plan); keys.step();) game_.runToCellTick();
}

void LookAheadPlayer::claimSafely() { play(bestExcursion()); }
