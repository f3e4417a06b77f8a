/*
 * Opens a level by emptying the mover slots, laying a fresh grid and then filling the slots one by
 * one. An x of 0 marks a slot as free; no placed mover can have it, since the board starts at
 * pixel 20. The slots must therefore be cleared before anything is placed.
 */
#include "playfield/level_board.h"

#include "core/game_state.h"
#include "core/random.h"
#include "playfield/motion.h"
#include "playfield/playfield.h"

using enum Heading;

namespace {

void PlaceArrow() {
    arrow.x = CellLeft(RandomInRange(8, 42));
    arrow.y = CellTop(0);
    arrow.dx = arrow.dy = 0;
    arrow.frame = 4;
    arrow.laying = 0;
}

// No two balls start in the same column.
void PlaceBall() {
    int slot = 0;
    while (slot < BallSlots && balls[slot].x != 0) ++slot;
    if (slot == BallSlots) return;
    Ball& ball = balls[slot];
    // Draws again until the ball is at least 10 pixels sideways from every earlier one. Columns
    // are 12 pixels apart, so only a shared column is refused.
    for (bool close = true; close;) {
        ball.x = CellLeft(RandomInRange(3, 47));
        ball.y = CellTop(RandomInRange(3, 32));
        // A draw of 0 gives +1 and a draw of 1 gives -1.
        ball.dx = 1 - 2 * RandomInRange(0, 2);
        ball.dy = 1 - 2 * RandomInRange(0, 2);
        ball.frame = 0;
        close = false;
        for (int j = 0; j < slot && !close; ++j) close = ball.x > balls[j].x - 10 && ball.x < balls[j].x + 10;
    }
}

// Bugs start on the bottom, left or right edge, never on the arrow's top edge.
void PlaceBug() {
    int slot = 0;
    while (slot < BugSlots && bugs[slot].x != 0) ++slot;
    if (slot == BugSlots) return;
    Bug& bug = bugs[slot];
    switch (RandomInRange(0, 3)) {
    case 0:
        bug.x = CellLeft(RandomInRange(2, 48));
        bug.y = CellTop(BoardRows - 1);
        break;
    case 1:
        bug.x = CellLeft(0);
        bug.y = CellTop(RandomInRange(2, 33));
        break;
    default:
        bug.x = CellLeft(BoardCols - 1);
        bug.y = CellTop(RandomInRange(2, 33));
        break;
    }
    bug.dx = bug.dy = 0;
    const int kind = RandomInRange(0, 3);
    bug.kind = static_cast<BugKind>(kind);
    bug.frame = 9 + kind;
    bug.heading = NoHeading;
}

}   // namespace

void SetUpBoard(int ballCount, int bugCount, int emptyCellsAllowed) {
    for (Ball& ball : balls) ball.x = 0;
    for (Bug& bug : bugs) bug.x = 0;
    gameState.ballCount = ballCount;
    gameState.bugCount = bugCount;
    gameState.emptyCellsAllowed = emptyCellsAllowed;
    // Counted down once a cell tick, so the score can first wear on the fiftieth.
    gameState.decayTicks = 50;
    ResetPlayfield();
    PlaceArrow();
    StartMotion();
    for (int i = 0; i < ballCount; ++i) PlaceBall();
    for (int i = 0; i < bugCount; ++i) PlaceBug();
}
