// The status line: zero-padded small digits at fixed places and the two
// layouts, drawn from the records without changing them.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "screens/game_screen.h"
#include "screens/status_line.h"
#include "tests/gfx_picture_fixture.h"

namespace {

// The left edges on the sheet are unevenly spaced, so they need a table: digit 3 starts at 60 and
// digit 4 at 80.
constexpr int SmallDigitLeft[10] = {0, 19, 37, 60, 80, 104, 124, 146, 169, 192};

class StatusLine : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pictures.started);
        ResetGameRecords();
        ASSERT_TRUE(CreateBoardSurfaces());
    }
    // Expects the small digits of `digits` from x on, 18 pixels apart, on the status row.
    void ExpectDigits(int x, const std::string& digits) {
        // Each digit is compared as an 18 x 22 block. For "05" at x 370, the 0 is expected at 370
        // from sheet column 0 and the 5 at 388 from sheet column 104; the pixel column at 406 must
        // then be blank.
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const int left = SmallDigitLeft[digits[i] - '0'];
            ExpectArea(
                displayDevice->view(backgroundSurface), x + 18 * int(i), StatusLineY, 18, 22,
                [left](int a, int b) { return PictureFixture::SheetPixel(left + a, 213 + b); },
                ("digit " + std::to_string(i) + " of " + digits).c_str());
        }
        // Nothing beyond the last digit.
        EXPECT_EQ(displayDevice->view(backgroundSurface).at(x + 18 * int(digits.size()), StatusLineY + 5), 0);
    }
    // A blank background and the game values the line is drawn from.
    void Prepare(int level, int score, int bonusMark, unsigned lifeMeter) {
        // Without this, digits drawn for the case before would remain where the check beyond the
        // last digit expects 0.
        displayDevice->clearSurface(backgroundSurface);
        gameState.levelNumber = level;
        gameState.score = score;
        gameState.bonusMark = bonusMark;
        gameState.lifeMeter = lifeMeter;
    }
    // The right and bottom edges are exclusive: Rect{0, 237, 72, 257} is an area of 72 x 20
    // pixels.
    void ExpectLabel(int x, Rect label) {
        ExpectArea(
            displayDevice->view(backgroundSurface), x, StatusLineY, label.right - label.left, label.bottom - label.top,
            [label](int a, int b) { return PictureFixture::SheetPixel(label.left + a, label.top + b); }, "label");
    }
    PictureFixture pictures;
};

TEST_F(StatusLine, ShowsScoreLifeAndLevelPaddedWithZeros) {
    struct Case {
        int level;
        int score;
        unsigned life;
        const char* scoreDigits;
        const char* lifeDigits;
    };
    // Seven digits is the least width of the score, not a limit: the eight digits of 12345678 must
    // all appear.
    const Case cases[] = {
        {3, 0, 5, "0000000", "05"},
        {3, 12345, 50, "0012345", "50"},
        {3, 12345678, 7, "12345678", "07"},   // reaches to x 226 and beyond the field
        {0, 987, 99, "0000987", "99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " score " << c.score);
        Prepare(c.level, c.score, c.score, c.life);
        // Copied just before drawing, so that the comparisons below show whether DrawStatusLine
        // wrote to the records.
        const GameState before = gameState;
        DrawStatusLine();
        ExpectLabel(20, Rect{0, 237, 72, 257});
        ExpectDigits(100, c.scoreDigits);
        EXPECT_EQ(gameState.score, before.score);
        EXPECT_EQ(gameState.shownScore, before.shownScore);
        EXPECT_EQ(gameState.lifeMeter, before.lifeMeter);
        EXPECT_EQ(gameState.bonusMark, before.bonusMark);
        // Level 0 has a layout of its own: another label stands at 510 in place of the level
        // number, and the life digits move from 370 to 420.
        if (c.level != 0) {
            ExpectLabel(300, Rect{96, 258, 158, 284});
            ExpectDigits(370, c.lifeDigits);
            ExpectLabel(480, Rect{70, 237, 134, 257});
            ExpectDigits(554, "03");
        } else {
            ExpectLabel(294, Rect{216, 213, 267, 237});
            ExpectLabel(350, Rect{96, 258, 158, 284});
            ExpectDigits(420, c.lifeDigits);
            ExpectLabel(510, Rect{0, 260, 95, 290});
        }
    }
}

// The number keeps its middle at x 572: two digits run from 554 to 590, three from 545 to 599. A
// third digit therefore moves the start left by half a digit, 9 pixels.
TEST_F(StatusLine, LevelsOfThreeDigitsStayCentredOnTheField) {
    gameState.levelNumber = 123;
    DrawStatusLine();
    ExpectDigits(545, "123");
}

}   // namespace
