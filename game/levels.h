#pragma once

// Starting games, setting up levels and leaving a game.

// What a level is played with.
struct LevelPlan {
    int balls, bugs, emptyCellsAllowed;
    int tileSet, picture;   // -1: drawn at random when the level is set up
};
// The plan of campaign level `level` (1 on), or of training for level 0.
LevelPlan PlanOfLevel(int level);

// Called by the menu keys once levelNumber says which mode: 1 campaign, 0 training.
void StartNewGame();
// Sets up the level of levelNumber; the level opens waiting for a key.
void SetUpLevel();
void LeaveGame();
