// Placeholder levels.
#include "game/levels.h"

#include "game/game_state.h"

void StartNewGame() { SetUpLevel(); }
void SetUpLevel() { appFlags.inGame = 1; }
void ApplyHit(HitKind) {}
void LeaveGame() { appFlags.inGame = 0; }
