#pragma once
#include "playfield/play_report.h"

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
// The level's end the rules reported: the level-complete board (and in a
// campaign the next level's number), or the game-over board; play stops.
void EndLevel(const PlayReport& report);
void LeaveGame();
