#include "playfield/capture.h"

#include "core/game_state.h"
#include "playfield/playfield.h"
#include "playfield/score.h"

using enum CellCode;
using enum GameMode;

namespace {

// Clears Marked cells from (col, row) on towards (dc, dr), up to the first cell that is not Marked.
void WalkBack(int col, int row, int dc, int dr) {
    // There is no bounds test: a cell that is not Marked must stop the walk before the board's
    // edge.
    for (col += dc, row += dr; playfield.at(col, row) == Marked; col += dc, row += dr) playfield.at(col, row) = Empty;
}

// One sweep over the inner cells; true when it opened any cell. The walks run
// against the sweep, so one sweep carries openness both ways along a line.
bool Sweep() {
    // With columns 1 to 5 Marked and 6 Empty, the sweep first finds an opening at column 5, and
    // the walk clears 4 to 1 behind it. Openness from the left or above needs no walk, as the
    // sweep meets those cells next.
    bool changed = false;
    for (int row = 1; row < BoardRows - 1; ++row) {
        for (int col = 1; col < BoardCols - 1; ++col) {
            CellCode& cell = playfield.at(col, row);
            if (cell != Marked) continue;
            if (playfield.at(col + 1, row) == Empty) {
                cell = Empty;
                WalkBack(col, row, -1, 0);
                changed = true;
            }
            if (playfield.at(col - 1, row) == Empty) {
                cell = Empty;
                changed = true;
            }
            if (playfield.at(col, row + 1) == Empty) {
                cell = Empty;
                WalkBack(col, row, 0, -1);
                changed = true;
            }
            if (playfield.at(col, row - 1) == Empty) {
                cell = Empty;
                changed = true;
            }
        }
    }
    return changed;
}

bool HasOpenNeighbour(int col, int row) {
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
            if ((dc || dr) && playfield.at(col + dc, row + dr) == Empty) return true;
    return false;
}

// Only Filled cells with no Empty cell among their eight neighbours change. Leaving out the border
// keeps every neighbour on the board.
void MarkInteriorCells() {
    for (int row = 1; row < BoardRows - 1; ++row)
        for (int col = 1; col < BoardCols - 1; ++col)
            if (playfield.at(col, row) == Filled && !HasOpenNeighbour(col, row)) playfield.at(col, row) = Interior;
}

// The level's end as the rules have it: a campaign level's life bonus and
// every level's points; the level that follows is the frame driver's.
void CompleteLevel(PlayReport& report) {
    report.sound(SoundLevelComplete, CentreColumn);
    if (CurrentGameMode() == Campaign) GainLife(10);
    AddScore(200);
    report.levelComplete = true;
}

}   // namespace

int SpreadFromBalls() {
    ReplaceCells(Empty, Marked);
    for (int i = 0; i < gameState.ballCount; ++i) playfield.at(CellColumnAt(balls[i].x), CellRowAt(balls[i].y)) = Empty;
    int sweeps = 1;
    while (Sweep()) ++sweeps;
    // The count includes the last sweep, which opened nothing, so it is at least 1.
    return sweeps;
}

void CaptureAreas(PlayReport& report) {
    const int scoreBefore = gameState.score;
    const int before = CountCells(Empty);
    SpreadFromBalls();
    ReplaceCells(Marked, Filled);
    report.sound(SoundTrailClosed, CellColumnAt(arrow.x));
    MarkInteriorCells();
    if (CountCells(Empty) < gameState.emptyCellsAllowed) CompleteLevel(report);
    AddScore((before - CountCells(Empty)) * 10);
    gameState.decayTicks = 60;
    report.cellsChanged = true;
    report.captured = true;
    report.capturePoints = gameState.score - scoreBefore;
}
