#pragma once
#include <string>

#include "core/game_state.h"
#include "playfield/playfield.h"

// The soak's own eyes on the game: a copy of the board, the movers and the
// counters taken after every frame, and a judge of each frame that works out
// from two such copies alone, by its own reading of the rules, what the frame
// may have done. It is called from the soak's loop and never by the game, so a
// rule the game skips is still checked.

struct BoardView {
    bool inGame;
    int32_t phase, levelNumber, score, shownScore, emptyCellsAllowed, ballCount, bugCount;
    uint32_t decayTicks;
    bool playStopped;
    int stepFrame;
    CellCode cells[BoardCellCount];
    Ball balls[BallSlots];
    Bug bugs[BugSlots];
    Arrow arrow;
    CellCode at(int col, int row) const { return cells[col * BoardRows + row]; }
};

BoardView ViewOfTheGame();

// What a frame did, as the judge saw it.
struct FrameVerdict {
    std::string broken;      // the first rule the frame broke, or ""
    bool captured = false;   // the trail closed and claimed open ground
};

// Judges the frame that led from `before` to `after`: no trail while the arrow
// is not laying; between cell ticks nothing on the board or in the score
// changes; at a cell tick the board, the arrow's laying and the score change
// exactly as the ball tests, the trail, a capture, the steering penalty, the
// bugs and the decay allow, a closed trail leaving no trail and no open region
// without a ball. Frames that set up a level or leave the game are not judged.
FrameVerdict JudgeFrame(const BoardView& before, const BoardView& after);
