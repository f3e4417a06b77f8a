// What the rules cost: one game frame on a busy level, and the capture on the
// boards that make its propagation take the most sweeps.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>

#include "app/replay_window.h"
#include "app/shell.h"
#include "build_paths.h"
#include "core/game_state.h"
#include "game/frame_driver.h"
#include "game/levels.h"
#include "playfield/capture.h"
#include "playfield/playfield.h"

using enum CellCode;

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
        GameFrame({});
    }
}
BENCHMARK(BM_GameFrameOnABusyLevel);

// One-cell corridors of open cells between claimed walls, the ball at one end.
// Openness runs down and right along a line within one sweep, but every step up
// or to the left round a corner waits for the next sweep.

// Straight corridors: along rows (`alongRows`) they climb from the bottom, else
// they are columns that run leftwards from the right edge; a sweep a turn.
void SeedSerpentine(bool alongRows) {
    ResetPlayfield();
    const int lines = alongRows ? BoardRows - 2 : BoardCols - 2;
    const int length = alongRows ? BoardCols - 2 : BoardRows - 2;
    for (int line = 1; line < lines; line += 2) {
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
}

// Diagonal staircase corridors, a step left then a step up and so on: every
// single cell of a corridor run upwards costs a sweep. Corridor k holds the
// cells with col - row equal to 3k or 3k + 1, walls the cells at 3k + 2; the
// corridors join through one wall cell at alternating ends.
void SeedStaircases() {
    ResetPlayfield();
    const auto band = [](int col, int row) { return ((col - row) % 3 + 3) % 3; };
    for (int col = 1; col < BoardCols - 1; ++col)
        for (int row = 1; row < BoardRows - 1; ++row)
            if (band(col, row) == 2) playfield.at(col, row) = Filled;
    int joined = 0;
    for (int diagonal = 2 - (BoardRows - 2); diagonal < BoardCols - 2; diagonal += 3) {
        // The wall cells between two corridors, from the top-left end to the bottom-right end.
        int first = -1, last = -1;
        for (int col = 2; col < BoardCols - 2; ++col) {
            const int row = col - diagonal;
            if (row < 1 || row > BoardRows - 2 || band(col, row) != 2) continue;
            if (first < 0) first = col;
            last = col;
        }
        if (first < 0) continue;
        const int col = joined++ % 2 == 0 ? first : last;
        playfield.at(col, col - diagonal) = Empty;
    }
    gameState.ballCount = 1;
    balls[0] = Ball{CellLeft(1), CellTop(BoardRows - 2), 1, -1, 0};
}

void SeedBoard(int shape) {
    if (shape == 2)
        SeedStaircases();
    else
        SeedSerpentine(shape == 1);
    gameState.emptyCellsAllowed = 0;
}

void BM_CaptureAreas(benchmark::State& state) {
    const int shape = int(state.range(0));
    SeedBoard(shape);
    const int open = CountCells(Empty);
    const int sweeps = SpreadFromBalls();
    const int unreached = CountCells(Marked);
    for (auto _ : state) {
        state.PauseTiming();
        SeedBoard(shape);
        state.ResumeTiming();
        PlayReport report;
        CaptureAreas(report);
        benchmark::DoNotOptimize(report);
    }
    state.counters["sweeps"] = sweeps;
    state.counters["open"] = open;
    state.counters["unreached"] = unreached;
    const char* labels[] = {"column corridors", "row corridors", "staircase corridors"};
    state.SetLabel(labels[shape]);
}
BENCHMARK(BM_CaptureAreas)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}   // namespace
