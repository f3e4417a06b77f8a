// A campaign played by keys alone, from the menu through two levels to game
// over and back to the menu, by a player that looks ahead before each move;
// the keys it pressed then replay to the same end in zorvex-replay.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <random>
#include <vector>

#include "app/replay_digest.h"
#include "game/frame_driver.h"
#include "game/game_state.h"
#include "playfield/playfield.h"
#include "tests/game_harness.h"

namespace {

// Everything the rules read and write.
struct Snapshot {
    AppFlags app = appFlags;
    GameState game = gameState;
    PhaseState phase = phaseState;
    HeldKeys held = heldKeys;
    Playfield grid = playfield, drawn = drawnCells;
    Arrow pointer = arrow;
    std::vector<Ball> ballSlots{balls, balls + BallSlots};
    std::vector<Bug> bugSlots{bugs, bugs + BugSlots};
    uint32_t random = RandomState();

    void restore() const {
        appFlags = app;
        gameState = game;
        phaseState = phase;
        heldKeys = held;
        playfield = grid;
        drawnCells = drawn;
        arrow = pointer;
        std::copy(ballSlots.begin(), ballSlots.end(), balls);
        std::copy(bugSlots.begin(), bugSlots.end(), bugs);
        SetRandomState(random);
    }
};

constexpr int DirectionKeys[4] = {VkRight, VkDown, VkLeft, VkUp};   // by Heading
constexpr int StepCol[4] = {1, 0, -1, 0}, StepRow[4] = {0, 1, 0, -1};

struct Plan {
    int waitTicks = 0;
    std::vector<int> moves;   // headings, one cell each
};

bool Claimed(int col, int row) {
    const CellCode code = playfield.at(col, row);
    return code == Filled || code == Interior;
}

// Walks over claimed ground from the arrow's cell: the first step towards each
// cell, and how far each cell is (-1 where it cannot go).
struct Walks {
    int from[BoardCellCount];
    int distance[BoardCellCount];

    Walks() {
        std::fill(std::begin(from), std::end(from), -1);
        std::fill(std::begin(distance), std::end(distance), -1);
        const int start = CellColumnAt(arrow.x) * BoardRows + CellRowAt(arrow.y);
        std::deque<int> queue{start};
        from[start] = start;
        distance[start] = 0;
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
        const int start = starts[random() % starts.size()];
        const int in = start % 4, along = (in + (random() % 2 ? 1 : 3)) % 4;
        const int depth = 1 + int(random() % 6), length = 1 + int(random() % 16);
        Plan plan{0, walks.to(start / 4)};
        plan.moves.insert(plan.moves.end(), depth, in);
        plan.moves.insert(plan.moves.end(), length, along);
        plan.moves.insert(plan.moves.end(), depth + 1, (in + 2) % 4);
        plans.push_back(plan);
    }
    return plans;
}

// The key held for each cell step of `plan`, -1 for none.
std::vector<int> Keys(const Plan& plan) {
    std::vector<int> keys(plan.waitTicks, -1);
    keys.insert(keys.end(), plan.moves.begin(), plan.moves.end());
    keys.push_back(-1);
    return keys;
}

class Player {
public:
    explicit Player(GameHarness& game) : game_(game) {}

    // Plays `plan` from a cell corner: the key for each move is down when the
    // arrow reaches the cell it leaves from, and all keys are up for the last step.
    void play(const Plan& plan) {
        int held = -1;
        for (int key : Keys(plan)) {
            const int want = key < 0 ? -1 : DirectionKeys[key];
            if (held != want && held >= 0) game_.release(held);
            if (held != want && want >= 0) game_.press(want);
            held = want;
            game_.runToCellTick();
        }
    }

    // What `plan` would claim, less what it would cost, per cell step: played
    // straight on the records, which are then put back.
    double lookAhead(const Plan& plan) {
        const Snapshot before;
        const int open = CountCells(Empty);
        const unsigned life = gameState.lifeMeter;
        for (int key : Keys(plan)) {
            heldKeys = HeldKeys{};
            if (key >= 0) (&heldKeys.heldRight)[key] = 1;
            for (int f = 0; f < 6 && !gameState.playStopped; ++f) MotionStep();
        }
        const bool complete = phaseState.phase == PhaseLevelComplete;
        const int lost = int(life) - int(gameState.lifeMeter) + (complete ? 10 : 0);
        const double value = complete ? 1e6 : double(open - CountCells(Empty) - 40 * lost) / double(Keys(plan).size());
        before.restore();
        return value;
    }

    // Plays the excursion worth most, or waits a cell step when none is worth anything.
    void claimSafely() {
        Plan best{1, {}};
        double bestValue = 0;
        for (const Plan& plan : Excursions(random_)) {
            const double value = lookAhead(plan);
            if (value > bestValue) {
                bestValue = value;
                best = plan;
            }
        }
        play(best);
    }

private:
    GameHarness& game_;
    std::mt19937 random_{2026};
};

TEST(Playthrough, FromTheMenuThroughTwoLevelsToGameOverAndBackByKeysAlone) {
    GameHarness game;
    Player player(game);
    game.runFrames(40);   // the menu first
    game.startCampaign();
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ASSERT_EQ(gameState.levelNumber, level);
        game.tap(VkOther);   // any key starts play
        game.runToCellTick();
        for (int move = 0; move < 400 && gameState.levelNumber == level; ++move) {
            player.claimSafely();
            ASSERT_NE(phaseState.phase, PhaseGameOver);
        }
        ASSERT_EQ(phaseState.phase, PhaseLevelComplete);
        ASSERT_TRUE(game.runUntil([] { return phaseState.phase == PhaseLevelStart; }, 200));
    }
    ASSERT_EQ(gameState.levelNumber, 3);
    // Level 3 is lost on purpose: out onto open ground, and wait there for the balls.
    game.tap(VkOther);
    game.runToCellTick();
    for (int tries = 0; tries < 100 && phaseState.phase != PhaseGameOver; ++tries) {
        player.play(Plan{0, {Down, Down, Down, Down, Down, Down, Down, Down}});
        const unsigned life = gameState.lifeMeter;
        game.runUntil([life] { return gameState.lifeMeter != life; }, 3000);
        game.runToCellTick();
    }
    ASSERT_EQ(phaseState.phase, PhaseGameOver);
    ASSERT_TRUE(game.runUntil([] { return appFlags.inGame == 0; }, 260));
    EXPECT_EQ(appFlags.menuShown, 1);
    game.runFrames(10);
    const std::string digest = GameDigest(game.frame());

    // The same keys, replayed by the real program in a process of its own.
    const std::string scriptPath = (game.play.path() / "playthrough.txt").string();
    std::ofstream(scriptPath) << game.script() << "end " << game.frame() << "\n";
    const std::string command = std::string(ZORVEX_BINARY_DIR) + "/zorvex-replay " + scriptPath;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[4096] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(line), digest + "\n");
}

}  // namespace
