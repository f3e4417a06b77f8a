// Placeholder status line: records what was shown.
#include "gfx/status_line.h"

#include "game/game_state.h"

void DrawStatusLine() { DrawScore(); }
void DrawScore() { gameState.shownScore = gameState.score; }
void DrawLifeMeter() {}
void DrawBigDigit(int, int, int) {}
void SelectTileSet(int) {}
