#pragma once

// Starting games, setting up levels, hits and leaving a game.

enum HitKind { HitBallOnTrail = 0, HitBallOnArrow = 1, HitBugOnArrow = 2 };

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
// Costs the player life for a hit and sends the arrow back to its safe cell.
void ApplyHit(HitKind kind);
void LeaveGame();
