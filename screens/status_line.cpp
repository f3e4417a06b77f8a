/*
 * Draws the row under the board by copying pieces of the sprite sheet into the background surface.
 * DrawStatusLine lays out the whole row, while DrawScore and DrawLifeMeter repaint just their own
 * field. Numbers pass from DrawNumber to DrawSmallDigit one decimal digit at a time. SelectTileSet
 * works on the sheet itself: it changes what later tile drawing copies, not what is already drawn.
 */
#include "screens/status_line.h"

#include <charconv>

#include "core/game_state.h"
#include "screens/game_screen.h"

namespace {

// Left edges in the sheet, indexed by digit. The spacing is uneven, so an edge cannot be computed:
// 7 starts at 146, not at 7 * 18.
constexpr int SmallDigitX[10] = {0, 19, 37, 60, 80, 104, 124, 146, 169, 192};
constexpr int BigDigitX[10] = {0, 31, 60, 90, 125, 158, 194, 224, 261, 292};
constexpr int SmallDigitWidth = 18, SmallDigitTop = 213, SmallDigitBottom = 235;
constexpr int BigDigitWidth = 30, BigDigitTop = 22, BigDigitBottom = 57;

constexpr Rect ScoreLabel{0, 237, 72, 257};
constexpr Rect LifeLabel{96, 258, 158, 284};
constexpr Rect TrainingMark{216, 213, 267, 237};
constexpr Rect LevelLabel{70, 237, 134, 257};
constexpr Rect TrainingLabel{0, 260, 95, 290};

constexpr int ScoreX = 100, ScoreDigits = 7;
// Each meter starts 8 pixels after its label: 300 + 62 + 8 = 370 in a campaign, 350 + 62 + 8 = 420
// in training.
constexpr int CampaignLifeX = 370, TrainingLifeX = 420, LifeDigits = 2;
constexpr int LevelNumberX = 554, LevelDigits = 2;

bool InCampaign() { return gameState.levelNumber != 0; }

void DrawLabel(Rect label, int x) {
    displayDevice->blitOpaque(Point{x, StatusLineY}, spriteSheet, label, backgroundSurface);
}

int DigitCount(unsigned value) {
    char text[16];
    return int(std::to_chars(text, text + sizeof text, value).ptr - text);
}

}   // namespace

void DrawSmallDigit(int x, int y, int digit) {
    if (digit < 0 || digit > 9) return;
    const int left = SmallDigitX[digit];
    displayDevice->blitOpaque(Point{x, y}, spriteSheet,
                              Rect{left, SmallDigitTop, left + SmallDigitWidth, SmallDigitBottom}, backgroundSurface);
}

void DrawBigDigit(int x, int y, int digit) {
    if (digit < 0 || digit > 9) return;
    const int left = BigDigitX[digit];
    displayDevice->blitToBack(Point{x, y}, spriteSheet, Rect{left, BigDigitTop, left + BigDigitWidth, BigDigitBottom});
}

// The padding loop lowers minimumDigits until it meets the real length. For 42 with a minimum of 7
// it draws five zeros, then 4 and 2 at x + 90 and x + 108. Longer values are not cut and grow to
// the right.
void DrawNumber(int x, int y, unsigned value, int minimumDigits) {
    char text[16];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    for (int n = int(end - text); n < minimumDigits; --minimumDigits, x += SmallDigitWidth) DrawSmallDigit(x, y, 0);
    for (const char* c = text; c != end; ++c, x += SmallDigitWidth) DrawSmallDigit(x, y, *c - '0');
}

void DrawScore() { DrawNumber(ScoreX, StatusLineY, unsigned(gameState.score), ScoreDigits); }

// The padding to two digits lets 09 cover both digits of an earlier 10.
void DrawLifeMeter() {
    DrawNumber(InCampaign() ? CampaignLifeX : TrainingLifeX, StatusLineY, gameState.lifeMeter, LifeDigits);
}

void DrawStatusLine() {
    DrawLabel(ScoreLabel, 20);
    DrawScore();
    if (InCampaign()) {
        DrawLabel(LifeLabel, 300);
    } else {
        DrawLabel(LifeLabel, 350);
        DrawLabel(TrainingMark, 294);
    }
    DrawLifeMeter();
    if (InCampaign()) {
        DrawLabel(LevelLabel, 480);
        // Levels of 100 and more keep their digits centred on the two-digit field.
        const unsigned level = unsigned(gameState.levelNumber);
        const int digits = DigitCount(level);
        // Level 100 has three digits, so x = 554 - 18 / 2 = 545; its middle, 545 + 27 = 572, is
        // also that of the two-digit field.
        const int x =
            digits <= LevelDigits ? LevelNumberX : LevelNumberX + (LevelDigits - digits) * SmallDigitWidth / 2;
        DrawNumber(x, StatusLineY, level, LevelDigits);
    } else {
        DrawLabel(TrainingLabel, 510);
    }
}

void SelectTileSet(int setIndex) {
    if (setIndex < 0 || setIndex >= TileSetCount) return;
    // Sets lie as pairs of tiles, each set two tiles left of the one before: the interior tile at
    // v, the filled one right of it.
    const int v = 324 - 2 * TileSize * setIndex;
    displayDevice->blitOpaque(Point{TileSize * FilledTileColumn, 0}, spriteSheet,
                              Rect{v + TileSize, 0, v + 2 * TileSize, TileSize}, spriteSheet);
    displayDevice->blitOpaque(Point{TileSize * InteriorTileColumn, 0}, spriteSheet, Rect{v, 0, v + TileSize, TileSize},
                              spriteSheet);
}
