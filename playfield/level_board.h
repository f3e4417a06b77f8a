#pragma once

// The board as a level opens: only the frame claimed, the arrow on the top
// edge, the balls and bugs placed at random, the score's wear not yet begun.

// Clears every mover slot and places `ballCount` balls and `bugCount` bugs on
// a fresh board; fewer than `emptyCellsAllowed` open cells complete the level.
void SetUpBoard(int ballCount, int bugCount, int emptyCellsAllowed);
