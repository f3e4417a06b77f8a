// What the rules cost: one game frame on a busy level, and the capture on the
// boards that make its propagation take the most sweeps.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>

#include "app/replay_window.h"
#include "app/shell.h"
#include "game/frame_driver.h"
#include "game/game_state.h"
#include "game/levels.h"
#include "playfield/capture.h"
#include "playfield/playfield.h"

namespace {

// The game started from the menu, reading its data files where they were generated.
void StartGameAtLevel(int level) {
    static ReplayWindow window;
    static const bool started = [] {
        // Only reads happen there: the benchmark never shuts the game down.
        if (chdir(ZORVEX_DATA_DIR) != 0) std::perror(ZORVEX_DATA_DIR);
        gameWindow = &window;
        return StartUp();
    }();
    if (!started) return;
    gameState.levelNumber = level;
    StartNewGame();
    gameState.waitForKey = 0;
}

void BM_GameFrameOnABusyLevel(benchmark::State& state) {
    StartGameAtLevel(19);
    if (gameState.ballCount != 10 || gameState.bugCount != 10) state.SkipWithError("level 19 is not busy");
    for (auto _ : state) {
        // Hits must not end the level being measured.
        gameState.lifeMeter = 50;
        if (gameState.playStopped) {
            state.PauseTiming();
            SetUpLevel();
            gameState.waitForKey = 0;
            state.ResumeTiming();
        }
        GameFrame();
    }
}
BENCHMARK(BM_GameFrameOnABusyLevel);

// One-cell corridors of open cells between claimed walls, the ball at the far
// end: along rows (`alongRows`) the corridors climb from the bottom, else they
// are columns that run leftwards from the right edge. Openness moving up or left
// waits for the next sweep at every turn.
void SeedSerpentine(bool alongRows) {
    ResetPlayfield();
    const int lines = alongRows ? BoardRows - 2 : BoardCols - 2;
    const int length = alongRows ? BoardCols - 2 : BoardRows - 2;
    for (int line = 0; line < lines; ++line) {
        if (line % 2 == 0) continue;
        // Odd lines are walls with a gap at alternating ends.
        const int gap = (line / 2) % 2 == 0 ? 0 : length - 1;
        for (int i = 0; i < length; ++i) {
            if (i == gap) continue;
            if (alongRows)
                playfield.at(1 + i, 1 + line) = Filled;
            else
                playfield.at(1 + line, 1 + i) = Filled;
        }
    }
    gameState.ballCount = 1;
    balls[0] = Ball{CellLeft(BoardCols - 2), CellTop(BoardRows - 2), 1, 1, 0};
    gameState.emptyCellsAllowed = 0;
}

void BM_CaptureAreasOnASerpentine(benchmark::State& state) {
    const bool alongRows = state.range(0) != 0;
    SeedSerpentine(alongRows);
    const int sweeps = SpreadFromBalls();
    for (auto _ : state) {
        state.PauseTiming();
        SeedSerpentine(alongRows);
        state.ResumeTiming();
        CaptureAreas();
    }
    state.counters["sweeps"] = sweeps;
    state.SetLabel(alongRows ? "corridors along rows" : "corridors along columns");
}
BENCHMARK(BM_CaptureAreasOnASerpentine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
