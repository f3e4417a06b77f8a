#pragma once

// The status line under the board: score, life meter, level; the life bonus; tile sets.

void DrawStatusLine();
void DrawScore();       // also grants the campaign's life bonus per 2000 points
void DrawLifeMeter();
void DrawBigDigit(int x, int y, int digit);
void SelectTileSet(int setIndex);
