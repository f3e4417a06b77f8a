/*
 * Lays messages over the game screen by copying pieces of the sprite sheet onto the back page.
 * Each fixed board is a table of pieces chosen by its code, while the level number board works out
 * its place from the number of digits in gameState.levelNumber. The functions share no state of
 * their own and need no order of calls.
 */
#include "screens/message_boards.h"

#include <charconv>

#include "core/game_state.h"
#include "screens/game_screen.h"
#include "screens/status_line.h"

namespace {

struct BoardPiece {
    Rect source;
    Point at;
};

// A Rect holds left, top, right and bottom edges. The first piece is 131 - 94 = 37 high, so from y
// 200 it ends at 237, where the second joins it.
constexpr BoardPiece LevelCompletePieces[] = {{{0, 94, 285, 131}, {180, 200}}, {{297, 117, 308, 126}, {327, 237}}};
constexpr BoardPiece ExitQuestionPieces[] = {{{0, 167, 342, 210}, {160, 200}}};
constexpr BoardPiece PausePieces[] = {{{0, 132, 100, 168}, {200, 200}}, {{109, 58, 231, 94}, {305, 200}}};
constexpr BoardPiece GameOverPieces[] = {{{0, 131, 197, 167}, {230, 200}}};
constexpr BoardPiece TrainingStartPieces[] = {{{196, 129, 319, 166}, {248, 200}}, {{320, 128, 341, 165}, {371, 208}}};
constexpr BoardPiece TrainingOverPieces[] = {
    {{196, 129, 319, 166}, {197, 200}}, {{320, 128, 341, 165}, {320, 208}}, {{103, 132, 196, 168}, {349, 200}}};
// The third piece starts at source column 97, not 0 as in LevelCompletePieces, so the small one
// below it stands at 303 + (147 - 97) = 353 to keep under the same column.
constexpr BoardPiece TrainingCompletePieces[] = {{{196, 129, 319, 166}, {150, 200}},
                                                 {{320, 128, 341, 165}, {273, 208}},
                                                 {{97, 94, 285, 131}, {303, 200}},
                                                 {{297, 117, 308, 126}, {353, 237}}};

template <std::size_t N>
void DrawPieces(const BoardPiece (&pieces)[N]) {
    for (const BoardPiece& piece : pieces) displayDevice->blitToBack(piece.at, spriteSheet, piece.source);
}

constexpr Rect LevelLabel{0, 59, 103, 95};
constexpr int BoardY = 200;
constexpr int BigDigitStep = 30, LabelToDigit = 108;

}   // namespace

void DrawLevelNumberBoard() {
    const int level = gameState.levelNumber;
    if (level <= 0) return;
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, level).ptr;
    // to_chars writes no terminating zero, so the length comes from its end pointer. For level 12
    // the label goes to 324 - (108 + 60) / 2 = 240 and the digits to 348 and 378.
    const int count = int(end - digits);
    // One digit stands at 260; longer numbers are centred as two digits are at 240.
    const int labelX = count == 1 ? 260 : 324 - (LabelToDigit + BigDigitStep * count) / 2;
    displayDevice->blitToBack(Point{labelX, BoardY}, spriteSheet, LevelLabel);
    for (int i = 0; i < count; ++i) DrawBigDigit(labelX + LabelToDigit + BigDigitStep * i, BoardY, digits[i] - '0');
}

void DrawMessageBoard(int board) {
    switch (board) {
    case LevelCompleteBoard: DrawPieces(LevelCompletePieces); break;
    case ExitQuestionBoard: DrawPieces(ExitQuestionPieces); break;
    case PauseBoard: DrawPieces(PausePieces); break;
    case GameOverBoard: DrawPieces(GameOverPieces); break;
    case TrainingStartBoard: DrawPieces(TrainingStartPieces); break;
    case TrainingOverBoard: DrawPieces(TrainingOverPieces); break;
    case TrainingCompleteBoard: DrawPieces(TrainingCompletePieces); break;
    default: break;
    }
}
