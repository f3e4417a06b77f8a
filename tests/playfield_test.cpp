/*
 * Checks the board's cell store, the mapping between pixels and cells, and the bounded random
 * draws. The playfield and the random sequence outlive a single test, so a test that depends on
 * either resets it first; otherwise its result would hang on what ran before. The position test
 * needs no reset, since it passes plain coordinates.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "playfield/playfield.h"

using enum CellCode;

namespace {

TEST(Playfield, ResetClaimsOnlyTheFrame) {
    ResetPlayfield();
    EXPECT_EQ(CountCells(Empty), 48 * 33);
    // A board of 50 by 35 cells has a frame of 2 * 50 + 2 * 35 - 4 = 166 cells, each corner
    // counted once.
    EXPECT_EQ(CountCells(Filled), 166);
    for (int col = 0; col < BoardCols; ++col) {
        EXPECT_EQ(playfield.at(col, 0), Filled);
        EXPECT_EQ(playfield.at(col, BoardRows - 1), Filled);
    }
    for (int row = 0; row < BoardRows; ++row) {
        EXPECT_EQ(playfield.at(0, row), Filled);
        EXPECT_EQ(playfield.at(BoardCols - 1, row), Filled);
    }
}

TEST(Playfield, StorageIsColumnMajor) {
    ResetPlayfield();
    playfield.at(3, 5) = Trail;
    EXPECT_EQ(playfield.cells[3 * BoardRows + 5], Trail);
}

TEST(Playfield, ReplaceCellsChangesOnlyTheGivenCode) {
    ResetPlayfield();
    ReplaceCells(Trail, Filled);   // no cell holds Trail: nothing changes
    EXPECT_EQ(CountCells(Filled), 166);
    playfield.at(10, 10) = Trail;
    playfield.at(11, 10) = Trail;
    ReplaceCells(Trail, Empty);
    EXPECT_EQ(CountCells(Trail), 0);
    EXPECT_EQ(CountCells(Empty), 48 * 33);
    ReplaceCells(Empty, Marked);
    EXPECT_EQ(CountCells(Marked), 48 * 33);
    EXPECT_EQ(CountCells(Filled), 166);
}

TEST(Playfield, CellOfAPosition) {
    struct Case {
        int x, y, col, row;
    };
    // Cells are 12 pixels wide from x 20: x 31 gives (31 - 20) / 12 = 0, x 32 gives 1.
    const Case cases[] = {{20, 18, 0, 0}, {608, 426, 49, 34}, {31, 29, 0, 0}, {32, 30, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        EXPECT_EQ(CellColumnAt(c.x), c.col);
        EXPECT_EQ(CellRowAt(c.y), c.row);
    }
    EXPECT_EQ(CellLeft(49), 608);
    EXPECT_EQ(CellTop(34), 426);
}

TEST(RandomInRange, FollowsTheClassicSequenceFromItsFirstDraw) {
    ResetRandom();
    // A span of 32768 shows the draws unreduced; the span of 10 below reduces 41 to 1, giving 11.
    EXPECT_EQ(RandomInRange(0, 32768), 41);
    EXPECT_EQ(RandomInRange(0, 32768), 18467);
    EXPECT_EQ(RandomInRange(0, 32768), 6334);
    ResetRandom();
    EXPECT_EQ(RandomInRange(10, 20), 10 + 41 % 10);
}

TEST(RandomInRange, StaysInsideItsRange) {
    struct Case {
        int lo, hi;
    };
    const Case cases[] = {{0, 2}, {3, 47}, {0, 6}, {8, 42}, {-5, -4}};
    ResetRandom();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lo " << c.lo << " hi " << c.hi);
        bool seen[64] = {};
        for (int i = 0; i < 5000; ++i) {
            const int value = RandomInRange(c.lo, c.hi);
            ASSERT_GE(value, c.lo);
            ASSERT_LT(value, c.hi);
            // The asserts must come first, as value - lo is an index; the widest case, 3 to 47,
            // uses 44 of the 64 places.
            seen[value - c.lo] = true;
        }
        for (int v = 0; v < c.hi - c.lo; ++v) EXPECT_TRUE(seen[v]) << "never drew " << c.lo + v;
    }
}

}   // namespace
