#pragma once
#include "playfield/play_report.h"

// What a ball or bug meeting the trail or the arrow costs the player.

enum HitKind { HitBallOnTrail = 0, HitBallOnArrow = 1, HitBugOnArrow = 2 };

// Costs the player life for a hit, erases the trail and sends the arrow back
// to its safe cell; reports the life meter to redraw, and the game over when
// the meter has run out.
void ApplyHit(HitKind kind, PlayReport& report);
