/*
 * Moves the balls, bugs and arrow one step a frame and hands over to the cell tick once six steps
 * of 2 pixels have carried them across a 12-pixel cell.
 */
#include "playfield/motion.h"

#include "core/game_state.h"
#include "playfield/playfield.h"

namespace {

// Positions of the outermost cells: CellLeft(49) is 20 + 12 * 49 = 608 and CellTop(34) is 18 + 12
// * 34 = 426.
constexpr int ArrowMinX = 20, ArrowMaxX = 608, ArrowMinY = 18, ArrowMaxY = 426;

template <typename Mover>
void Advance(Mover& mover) {
    mover.x += StepPixels * mover.dx;
    mover.y += StepPixels * mover.dy;
}

}   // namespace

PlayReport MotionStep(Steering steering) {
    for (int i = 0; i < gameState.ballCount; ++i) Advance(balls[i]);
    for (int i = 0; i < gameState.bugCount; ++i) Advance(bugs[i]);
    // The arrow moves by whole cells, so these stop it exactly on the outermost cells.
    if (arrow.dx == -1 && arrow.x - 1 < ArrowMinX) arrow.dx = 0;
    if (arrow.dx == 1 && arrow.x + 1 > ArrowMaxX) arrow.dx = 0;
    if (arrow.dy == -1 && arrow.y - 1 < ArrowMinY) arrow.dy = 0;
    if (arrow.dy == 1 && arrow.y + 1 > ArrowMaxY) arrow.dy = 0;
    Advance(arrow);
    if (++gameState.stepFrame != FramesPerStep) return PlayReport{};
    gameState.stepFrame = 0;
    return CellTick(steering);
}

void StartMotion() { gameState.stepFrame = 0; }
