/*
 * Holds the one board and its movers, which the rules share, with whole-grid passes to reset,
 * count and recode cells.
 */
#include "playfield/playfield.h"

#include <cstring>

using enum CellCode;

Playfield playfield;
Ball balls[BallSlots];
Bug bugs[BugSlots];
Arrow arrow;

namespace {
bool IsFrameCell(int col, int row) { return row == 0 || row == BoardRows - 1 || col == 0 || col == BoardCols - 1; }
}   // namespace

void ResetPlayfield() {
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardCols; ++col) playfield.at(col, row) = IsFrameCell(col, row) ? Filled : Empty;
    }
}

int CountCells(CellCode code) {
    int count = 0;
    for (int row = 0; row < BoardRows; ++row)
        for (int col = 0; col < BoardCols; ++col)
            if (playfield.at(col, row) == code) ++count;
    return count;
}

void ReplaceCells(CellCode from, CellCode to) {
    for (int row = 0; row < BoardRows; ++row)
        for (int col = 0; col < BoardCols; ++col)
            if (playfield.at(col, row) == from) playfield.at(col, row) = to;
}

void ClearPlayfieldRecords() {
    // Zero bytes read as Empty in a cell and as a free slot in a mover's x. The frame is wiped
    // too, so ResetPlayfield has to run before play.
    std::memset(&playfield, 0, sizeof playfield);
    std::memset(balls, 0, sizeof balls);
    std::memset(bugs, 0, sizeof bugs);
    arrow = Arrow{};
}
