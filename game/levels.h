#pragma once

// Starting games, setting up levels and leaving a game.

// What a level is played with.
struct LevelPlan {
    int balls, bugs, emptyCellsAllowed;
    int tileSet, picture;   // -1: drawn at random when the level is set up
};
// The plan of campaign level `level` (1 on), or of training for level 0.
LevelPlan PlanOfLevel(int level);

// The menu's choice of game: a campaign from `levelNumber` 1, or training for 0.
void ChooseGame(int levelNumber);
// Called by the menu keys once ChooseGame has said which mode.
void StartNewGame();
// Sets up the level of levelNumber; the level opens waiting for a key.
void SetUpLevel();
void LeaveGame();
