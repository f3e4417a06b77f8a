#pragma once

// The status line under the board: score, life meter, level; tile sets. It draws
// the records as the rules left them and changes none of them.

constexpr int StatusLineY = 440;
constexpr int TileSetCount = 6;

// Labels, score, life meter and (in a campaign) the level number, into the background surface.
void DrawStatusLine();
void DrawScore();
void DrawLifeMeter();
// `value` in small digits at (x, y) of the background, padded with zeros to `minimumDigits`.
void DrawNumber(int x, int y, unsigned value, int minimumDigits);
void DrawSmallDigit(int x, int y, int digit);
// A big digit onto the back page, keyed; drawn anew in every frame it shows in.
void DrawBigDigit(int x, int y, int digit);
// Copies tile set 0..5 into the sheet's Filled and Interior tiles; other indexes change nothing.
void SelectTileSet(int setIndex);
