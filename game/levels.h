#pragma once

// Starting games, setting up levels, hits and leaving a game.

enum HitKind { HitBallOnTrail = 0, HitBallOnArrow = 1, HitBugOnArrow = 2 };

void StartNewGame();
void SetUpLevel();
void ApplyHit(HitKind kind);
void LeaveGame();
