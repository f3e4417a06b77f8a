/*
 * Builds preview screens by copying rectangles of palette indices, with no colour conversion on
 * the way. GameScreen lays out the field, movers and status line in the sheet's palette;
 * ScreenPreviews then draws board pieces or a level number over it. The menu screen is composed
 * separately in the menu's own palette. Painting order is what layers a screen: whatever is copied
 * later covers what is already there.
 */
#include "tools/screen_previews.h"

#include "tools/sprite_sheet.h"

namespace {

// Cells are 12 pixels wide and the grid starts at (20, 18), so it ends at x 620 and y 438, just
// above the status line at 440.
constexpr int ScreenWidth = 640, ScreenHeight = 480, Cols = 50, Rows = 35;

// Clips against the destination only, so `source` must lie inside `from`. Indices are copied raw,
// so both pictures must share a palette. With `keyed`, index 0 leaves the destination pixel as it
// was.
void Copy(IndexedPicture& to, const IndexedPicture& from, Box source, int x, int y, bool keyed) {
    for (int sy = source.top; sy < source.bottom; ++sy)
        for (int sx = source.left; sx < source.right; ++sx) {
            int dx = x + sx - source.left, dy = y + sy - source.top;
            if (dx < 0 || dy < 0 || dx >= to.width || dy >= to.height) continue;
            uint8_t v = from.at(sx, sy);
            if (!keyed || v) to.at(dx, dy) = v;
        }
}

void Sprite(IndexedPicture& screen, const IndexedPicture& sheet, int column, int x, int y, bool keyed) {
    Copy(screen, sheet, {12 * column, 0, 12 * column + 12, 12}, x, y, keyed);
}

// Pads with leading zeros to `width`: 12340 at width 7 becomes 0012340. Longer values are not cut.
// The value must not be negative, because each character indexes SmallDigitX.
void Number(IndexedPicture& screen, const IndexedPicture& sheet, int x, int value, int width) {
    std::string digits = std::to_string(value);
    while (int(digits.size()) < width) digits = "0" + digits;
    for (char d : digits) {
        Copy(screen, sheet, {SmallDigitX[d - '0'], 213, SmallDigitX[d - '0'] + 18, 235}, x, 440, false);
        x += 18;
    }
}

// A level in progress: a claimed block at the left, a trail reaching out, the movers.
IndexedPicture GameScreen(const IndexedPicture& sheet, const IndexedPicture& level, int tileSet, bool training) {
    IndexedPicture screen(ScreenWidth, ScreenHeight);
    screen.colours = sheet.colours;
    // A working copy, so that the chosen tile set can replace columns 2 and 8 while the caller's
    // sheet stays unchanged.
    IndexedPicture tiles = sheet;
    // Sets run leftwards in pairs of tiles: set 0 starts at x 324, set 5 at 204. The right tile of
    // a pair goes to column 2 for edges, the left to column 8 for claimed land.
    int v = 324 - 24 * tileSet;
    Copy(tiles, sheet, {v + 12, 0, v + 24, 12}, 24, 0, false);
    Copy(tiles, sheet, {v, 0, v + 12, 12}, 96, 0, false);
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            // Inside the one-cell frame lie 48 by 33 cells, 576 by 396 pixels, exactly a level
            // picture; hence the col - 1 and row - 1 when cutting from it.
            int x = 20 + 12 * col, y = 18 + 12 * row;
            bool frame = row == 0 || col == 0 || row == Rows - 1 || col == Cols - 1;
            bool claimed = col < 12 && row > 8 && row < 30;
            bool inner = claimed && col > 0 && col < 11 && row > 9 && row < 29;
            // Tested first because inner cells are claimed too; the second branch would otherwise
            // give them the edge tile.
            if (inner)
                Sprite(screen, tiles, 8, x, y, false);
            else if (frame || claimed)
                Sprite(screen, tiles, 2, x, y, false);
            else
                Copy(screen, level, {12 * (col - 1), 12 * (row - 1), 12 * col, 12 * row}, x, y, false);
            if (row == 15 && col >= 12 && col < 20) Sprite(screen, tiles, 7, x, y, true);
        }
    Sprite(screen, tiles, 3, 20 + 12 * 20, 18 + 12 * 15, true);
    const int balls[][2] = {{300, 100}, {420, 300}, {520, 210}};
    for (const auto& b : balls) Sprite(screen, tiles, 0, b[0], b[1], true);
    for (int kind = 0; kind < 3; ++kind) Sprite(screen, tiles, 9 + kind, 20 + 12 * (3 + 3 * kind), 18 + 12 * 9, true);
    Copy(screen, sheet, {0, 237, 72, 257}, 20, 440, false);
    Number(screen, sheet, 100, 12340, 7);
    if (training) {
        Copy(screen, sheet, {96, 258, 158, 284}, 350, 440, false);
        Copy(screen, sheet, {216, 213, 267, 237}, 294, 440, false);
        Number(screen, sheet, 420, 17, 2);
        Copy(screen, sheet, {0, 260, 95, 290}, 510, 440, false);
    } else {
        Copy(screen, sheet, {96, 258, 158, 284}, 300, 440, false);
        Number(screen, sheet, 370, 50, 2);
        Copy(screen, sheet, {70, 237, 134, 257}, 480, 440, false);
        Number(screen, sheet, 554, 7, 2);
    }
    return screen;
}

void BigDigit(IndexedPicture& screen, const IndexedPicture& sheet, int x, int d) {
    Copy(screen, sheet, {BigDigitX[d], 22, BigDigitX[d] + 30, 57}, x, 200, true);
}

struct Piece {
    Box source;
    int x, y;
};
// `training` selects the status line beneath the board; the pieces are copied in list order.
struct Board {
    const char* name;
    bool training;
    std::vector<Piece> pieces;
};

}   // namespace

std::vector<NamedScreen> ScreenPreviews(const IndexedPicture& menu, const IndexedPicture& sheet,
                                        const std::vector<IndexedPicture>& levels) {
    // Pieces cut from different sheet rows can share a line of text: GAME has its baseline 29 rows
    // below its cut at 132, PAUSED 29 below 58, so both land on screen row 229.
    const Board boards[] = {
        {"level-complete", false, {{{0, 94, 285, 131}, 180, 200}, {{297, 117, 308, 126}, 327, 237}}},
        {"exit-question", false, {{{0, 167, 342, 210}, 160, 200}}},
        {"pause", false, {{{0, 132, 100, 168}, 200, 200}, {{109, 58, 231, 94}, 305, 200}}},
        {"game-over", false, {{{0, 131, 197, 167}, 230, 200}}},
        {"training-start", true, {{{196, 129, 319, 166}, 248, 200}, {{320, 128, 341, 165}, 371, 208}}},
        {"training-over",
         true,
         {{{196, 129, 319, 166}, 197, 200}, {{320, 128, 341, 165}, 320, 208}, {{103, 132, 196, 168}, 349, 200}}},
        {"training-complete",
         true,
         {{{196, 129, 319, 166}, 150, 200},
          {{320, 128, 341, 165}, 273, 208},
          {{97, 94, 285, 131}, 303, 200},
          {{297, 117, 308, 126}, 353, 237}}},
    };
    std::vector<NamedScreen> screens;
    int n = 0;
    for (const Board& board : boards) {
        // `levels` must not be empty, as its size is the divisor. The seventh board wraps round to
        // tile set 0.
        IndexedPicture screen = GameScreen(sheet, levels[n % levels.size()], n % 6, board.training);
        for (const Piece& p : board.pieces) Copy(screen, sheet, p.source, p.x, p.y, true);
        screens.push_back({board.name, screen});
        ++n;
    }
    for (int level : {7, 12}) {
        IndexedPicture screen = GameScreen(sheet, levels[level % levels.size()], level % 6, false);
        // One digit needs less room, so the label starts 20 pixels further right. Either way the
        // first digit follows 5 pixels after the 103-pixel label: 260 + 103 + 5 = 368.
        int x = level < 10 ? 260 : 240;
        Copy(screen, sheet, {0, 59, 103, 95}, x, 200, true);
        if (level < 10)
            BigDigit(screen, sheet, 368, level);
        else
            BigDigit(screen, sheet, 348, level / 10), BigDigit(screen, sheet, 378, level % 10);
        screens.push_back({"level-" + std::to_string(level), screen});
    }
    // The menu with its logo in the middle of the swing and a few balls falling.
    IndexedPicture screen(ScreenWidth, ScreenHeight);
    screen.colours = menu.colours;
    // Each of the seven balls appears twice. The remainders scatter them repeatably and keep them
    // whole: x is at most 577 and y at most 419, so a 60-pixel ball ends inside the screen.
    for (int i = 0; i < 14; ++i)
        Copy(screen, menu, {60 * (i % 7), 80, 60 * (i % 7) + 60, 140}, (i * 173) % 578, (i * 97) % 420, true);
    Copy(screen, menu, {0, 0, 335, 75}, 153, 80, true);
    Copy(screen, menu, {0, 140, 295, 308}, 200, 200, true);
    screens.push_back({"menu", screen});
    return screens;
}
