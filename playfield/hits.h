#pragma once

// What a ball or bug meeting the trail or the arrow costs the player.

enum HitKind { HitBallOnTrail = 0, HitBallOnArrow = 1, HitBugOnArrow = 2 };

// Costs the player life for a hit and sends the arrow back to its safe cell.
void ApplyHit(HitKind kind);
