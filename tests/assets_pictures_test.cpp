/*
 * Checks the pictures pixel by pixel: their layout and sizes, where the pieces of the menu and the
 * sprite sheet lie, and how those pieces look. Load parses a data file, small helpers reduce a
 * rectangle of it to a number such as an ink count, a mean brightness or an edge, and the tests
 * hold those numbers against limits. Palette index 0 counts as background and other indices as
 * ink. The measuring helpers do not check bounds, so a rectangle must lie inside the picture
 * before it is measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "resources/builtin_pictures.h"
#include "tests/asset_readers.h"

namespace {

// right and bottom are exclusive, so the width is right - left and pieces that merely touch share
// no pixels.
struct Rect {
    int left, top, right, bottom;
};

// Also refuses an empty rectangle, for which the helpers that take a mean would divide by zero.
bool Inside(const Bitmap& bm, const Rect& r) {
    return r.left >= 0 && r.top >= 0 && r.right <= bm.width && r.bottom <= bm.height && r.left < r.right &&
           r.top < r.bottom;
}

// Goes by palette index, not colour: a black pixel under another index is still ink.
int InkPixels(const Bitmap& bm, const Rect& r) {
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) ink += bm.at(x, y) != 0;
    return ink;
}

// An unreadable file gives no bytes, which ParseBitmap reports in `error`; look there before
// reading pixels, which would be empty.
Bitmap Load(int number) { return ParseBitmap(ReadBytes(DataPath(number))); }

// Mean brightness from 0 to 255; the weights add up to 1, so white gives 255.
float Luminance(const Bitmap& bm, const Rect& r) {
    float sum = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const uint8_t* c = bm.colours[bm.at(x, y)];
            sum += 0.299f * float(c[0]) + 0.587f * float(c[1]) + 0.114f * float(c[2]);
        }
    return sum / float((r.right - r.left) * (r.bottom - r.top));
}

// The mean spread between a pixel's strongest and weakest channel: 0 for greys.
float Colourfulness(const Bitmap& bm, const Rect& r) {
    float sum = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const uint8_t* c = bm.colours[bm.at(x, y)];
            // (200, 150, 50) counts 150.
            sum += float(std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}));
        }
    return sum / float((r.right - r.left) * (r.bottom - r.top));
}

// Left edges of the digits 0 to 9. The cells are 18 pixels wide, and the closest two edges, 19 and
// 37, are just that far apart.
const int SmallDigitX[10] = {0, 19, 37, 60, 80, 104, 124, 146, 169, 192};
// The cells are 30 wide, but the digits 1 and 2 start 29 apart: [31, 61) and [60, 90) overlap in
// column 60, which must therefore hold no ink.
const int BigDigitX[10] = {0, 31, 60, 90, 125, 158, 194, 224, 261, 292};

// Every piece the game cuts from the sprite sheet. Pieces with the same word
// are cuts of one drawing and may share pixels; any others must not.
struct SheetPiece {
    Rect rect;
    std::string word;
};
// A piece added here comes under two tests: it must lie inside the sheet with ink in it, and its
// ink must keep clear of pieces with another word.
std::vector<SheetPiece> SheetPieces() {
    std::vector<SheetPiece> pieces = {
        {{0, 59, 103, 95}, "LEVEL label"},      {{0, 94, 285, 131}, "LEVEL COMPLETE"},
        {{97, 94, 285, 131}, "LEVEL COMPLETE"}, {{297, 117, 308, 126}, "LEVEL COMPLETE"},
        {{0, 167, 342, 210}, "exit question"},  {{0, 132, 100, 168}, "GAME OVER"},
        {{109, 58, 231, 94}, "PAUSED"},         {{0, 131, 197, 167}, "GAME OVER"},
        {{196, 129, 319, 166}, "TRAINING"},     {{320, 128, 341, 165}, "TRAINING"},
        {{103, 132, 196, 168}, "GAME OVER"},    {{0, 237, 72, 257}, "score label"},
        {{96, 258, 158, 284}, "life label"},    {{216, 213, 267, 237}, "training mark"},
        {{70, 237, 134, 257}, "level label"},   {{0, 260, 95, 290}, "training label"},
    };
    for (int d = 0; d < 10; ++d) {
        pieces.push_back({{BigDigitX[d], 22, BigDigitX[d] + 30, 57}, "big " + std::to_string(d)});
        pieces.push_back({{SmallDigitX[d], 213, SmallDigitX[d] + 18, 235}, "small " + std::to_string(d)});
    }
    // Squares of 12 pixels along the top row; column 2, at x = 24, is looked at by the tile test
    // instead.
    for (int column : {0, 3, 4, 5, 6, 7, 9, 10, 11})
        pieces.push_back({{12 * column, 0, 12 * column + 12, 12}, "sprite"});
    for (int set = 0; set < 6; ++set) {
        // The sets run leftwards from the right edge, two 12-pixel tiles to a set: set 0 starts at
        // 324 and set 5 at 204.
        int v = 324 - 24 * set;
        pieces.push_back({{v, 0, v + 12, 12}, "tile"});
        pieces.push_back({{v + 12, 0, v + 24, 12}, "tile"});
    }
    return pieces;
}

TEST(AssetPictures, EveryPictureHasTheGameLayoutAndSize) {
    struct Case {
        int number, width, height;
    };
    const Case cases[] = {{2, 420, 310},  {14, 576, 396}, {15, 576, 396}, {16, 576, 396},
                          {17, 576, 396}, {18, 576, 396}, {19, 576, 396}, {20, 348, 310}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zorvex.p" << c.number);
        Bitmap bm = Load(c.number);
        ASSERT_EQ(bm.error, "");
        EXPECT_EQ(bm.width, c.width);
        EXPECT_EQ(bm.height, c.height);
        EXPECT_EQ(bm.width % 4, 0) << "the game steps rows by the width: it must need no padding";
        EXPECT_EQ(bm.colours[0][0] | bm.colours[0][1] | bm.colours[0][2], 0) << "index 0 must be black";
    }
}

TEST(AssetPictures, LevelPicturesShowTheGamePaletteWithManyColours) {
    Bitmap sheet = Load(20);
    int shared = 0;   // pairs of pictures that draw on an entry in common
    for (int n = 14; n <= 19; ++n) {
        SCOPED_TRACE(testing::Message() << "zorvex.p" << n);
        Bitmap level = Load(n);
        ASSERT_EQ(level.error, "");
        // The whole table of 256 x 3 bytes must match, including entries that the picture does not
        // use.
        EXPECT_EQ(0, std::memcmp(level.colours, sheet.colours, sizeof sheet.colours))
            << "colour table is not the game palette";
        // The pictures share their ramps, so that each draws on 40 to 60 entries
        // and its skies and seas need little dither.
        std::set<uint8_t> used(level.pixels.begin(), level.pixels.end());
        EXPECT_GE(used.size(), 40u);
        EXPECT_LE(used.size(), 60u);
        // Every pair is met from both sides, so six pictures give at most 30, and the limit of 12
        // stands for six of the fifteen pairs.
        for (int other = 14; other <= 19; ++other) {
            if (other == n) continue;
            Bitmap next = Load(other);
            shared += std::any_of(next.pixels.begin(), next.pixels.end(), [&](uint8_t p) { return used.count(p); });
        }
        // Detail at the scale of cells: neighbouring cells differ.
        int differing = 0;
        // Compares the middle columns of neighbouring 12-pixel cells along row 200, 47 pairs in
        // all; the last one reads up to column 12 * 46 + 18 = 570 of 576.
        for (int cell = 0; cell + 1 < 48; ++cell)
            differing += level.at(12 * cell + 6, 200) != level.at(12 * cell + 18, 200);
        EXPECT_GE(differing, 10);
    }
    EXPECT_GE(shared, 12) << "most pictures must share some ramps";
}

TEST(AssetPictures, MenuPiecesLieInsideAndHoldTheirDrawings) {
    Bitmap menu = Load(2);
    ASSERT_EQ(menu.error, "");
    std::vector<Rect> pieces = {{0, 0, 335, 75}, {0, 140, 295, 308}};
    for (int k = 0; k < 7; ++k) pieces.push_back({60 * k, 80, 60 * k + 60, 140});
    std::set<int> ballCentres;
    for (const Rect& r : pieces) {
        SCOPED_TRACE(testing::Message() << "(" << r.left << ", " << r.top << ")");
        ASSERT_TRUE(Inside(menu, r));
        // More than a fifth must be inked: over 720 of a ball's 3600 pixels.
        EXPECT_GT(InkPixels(menu, r), (r.right - r.left) * (r.bottom - r.top) / 5);
    }
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(menu.at(60 * k, 80), 0) << "ball " << k << " corner must be transparent";
        // The set drops repeats, so its size counts the different palette indices at the centres.
        ballCentres.insert(menu.at(60 * k + 30, 110));
    }
    EXPECT_EQ(ballCentres.size(), 7u) << "the seven balls must differ in colour";
}

TEST(AssetPictures, SheetPiecesLieInsideAndHoldTheirDrawings) {
    Bitmap sheet = Load(20);
    ASSERT_EQ(sheet.error, "");
    for (const SheetPiece& p : SheetPieces()) {
        SCOPED_TRACE(testing::Message() << p.word << " at (" << p.rect.left << ", " << p.rect.top << ")");
        ASSERT_TRUE(Inside(sheet, p.rect));
        EXPECT_GT(InkPixels(sheet, p.rect), 8);
        // Lettering is keyed or drawn opaque over black: its background is index 0.
        if (p.word != "sprite" && p.word != "tile") {
            EXPECT_EQ(sheet.at(p.rect.left, p.rect.top), 0) << "background";
        }
    }
}

TEST(AssetPictures, NoSheetPieceShowsANeighboursPixels) {
    Bitmap sheet = Load(20);
    ASSERT_EQ(sheet.error, "");
    std::vector<SheetPiece> pieces = SheetPieces();
    for (const SheetPiece& a : pieces)
        for (const SheetPiece& b : pieces) {
            if (a.word == b.word) continue;
            // The overlap runs from the larger left and top to the smaller right and bottom: the
            // score label (0 to 72) and the level label (70 to 134) share columns 70 and 71.
            Rect shared{std::max(a.rect.left, b.rect.left), std::max(a.rect.top, b.rect.top),
                        std::min(a.rect.right, b.rect.right), std::min(a.rect.bottom, b.rect.bottom)};
            if (shared.left >= shared.right || shared.top >= shared.bottom) continue;
            EXPECT_EQ(InkPixels(sheet, shared), 0) << a.word << " and " << b.word << " share inked pixels";
        }
}

// The lowest screen row that a piece inks when it is drawn at (x, y).
int LowestInkRow(const Bitmap& sheet, const Rect& r, int y) {
    // Rows are scanned downwards, so the last hit is the lowest; -1 means that the piece has no
    // ink.
    int lowest = -1;
    for (int sy = r.top; sy < r.bottom; ++sy)
        for (int sx = r.left; sx < r.right; ++sx)
            if (sheet.at(sx, sy)) lowest = y + sy - r.top;
    return lowest;
}

TEST(AssetPictures, WordsOfOneBoardStandOnOneLine) {
    Bitmap sheet = Load(20);
    ASSERT_EQ(sheet.error, "");
    struct Case {
        const char* board;
        Rect first;
        int firstY;
        Rect second;
        int secondY;
    };
    // Both pieces of a case are drawn at the same height, so the result depends on where the ink
    // sits within them, and 200 itself cancels out.
    const Case cases[] = {
        {"pause: GAME, PAUSED", {0, 132, 100, 168}, 200, {109, 58, 231, 94}, 200},
        {"training over: TRAINING, OVER", {196, 129, 319, 166}, 200, {103, 132, 196, 168}, 200},
        {"training complete: TRAINING, COMPLETE", {196, 129, 319, 166}, 200, {97, 94, 285, 131}, 200},
        {"level start: LEVEL, digit 7", {0, 59, 103, 95}, 200, {BigDigitX[7], 22, BigDigitX[7] + 30, 57}, 200},
        {"level complete: LEVEL, COMPLETE", {0, 94, 97, 131}, 200, {97, 94, 285, 131}, 200},
    };
    for (const Case& c : cases) {
        int a = LowestInkRow(sheet, c.first, c.firstY), b = LowestInkRow(sheet, c.second, c.secondY);
        EXPECT_NEAR(a, b, 1) << c.board;
    }
}

// The screen columns that a piece inks when it is drawn at x.
std::pair<int, int> InkColumns(const Bitmap& sheet, const Rect& r, int x) {
    // Columns form the outer loop, so the first hit is the leftmost and later hits move `last` to
    // the right. Both stay -1 without ink.
    int first = -1, last = -1;
    for (int sx = r.left; sx < r.right; ++sx)
        for (int sy = r.top; sy < r.bottom; ++sy)
            if (sheet.at(sx, sy)) {
                // From sheet to screen: column 325 of a piece cut at 320 and drawn at 273 lands at
                // 278.
                if (first < 0) first = x + sx - r.left;
                last = x + sx - r.left;
            }
    return {first, last};
}

// The first and last rows of a piece that hold ink.
std::pair<int, int> InkRows(const Bitmap& sheet, const Rect& r) {
    // Rows stay in sheet coordinates, unlike the results of InkColumns, which are moved to the
    // screen.
    int first = -1, last = -1;
    for (int y = r.top; y < r.bottom; ++y)
        if (InkPixels(sheet, {r.left, y, r.right, y + 1})) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

TEST(AssetPictures, DigitsOfOneSizeStandOneHeight) {
    Bitmap sheet = Load(20);
    ASSERT_EQ(sheet.error, "");
    struct Case {
        const char* digits;
        const int* left;
        int width, top, bottom;
    };
    const Case cases[] = {{"small", SmallDigitX, 18, 213, 235}, {"big", BigDigitX, 30, 22, 57}};
    for (const Case& c : cases) {
        auto rows = [&](int d) { return InkRows(sheet, {c.left[d], c.top, c.left[d] + c.width, c.bottom}); };
        // First and last rows must both match, so a digit of the right height that is set higher
        // fails too.
        for (int d = 1; d < 10; ++d) EXPECT_EQ(rows(d), rows(0)) << c.digits << " " << d << " is not as tall as 0";
    }
}

TEST(AssetPictures, TheTrainingStarStandsAsFarFromEitherWord) {
    Bitmap sheet = Load(20);
    ASSERT_EQ(sheet.error, "");
    const Rect training{196, 129, 319, 166}, star{320, 128, 341, 165};
    struct Case {
        const char* board;
        int trainingX, starX;
        Rect after;
        int afterX;
    };
    // Where the game draws the pieces of the two boards with a word after the star.
    const Case cases[] = {{"training over", 197, 320, {103, 132, 196, 168}, 349},
                          {"training complete", 150, 273, {97, 94, 285, 131}, 303}};
    for (const Case& c : cases) {
        // The difference of column numbers is one more than the blank columns between: ink ending
        // at 310 and starting again at 314 gives 4, with three blank.
        int before = InkColumns(sheet, star, c.starX).first - InkColumns(sheet, training, c.trainingX).second;
        int after = InkColumns(sheet, c.after, c.afterX).first - InkColumns(sheet, star, c.starX).second;
        EXPECT_GE(before, 4) << c.board;
        EXPECT_NEAR(before, after, 2) << c.board << ": the gap before the star against the gap after it";
    }
}

TEST(AssetPictures, KeyedSpritesAreTransparentAroundTheirShapes) {
    Bitmap sheet = Load(20);
    ASSERT_EQ(sheet.error, "");
    for (int column : {0, 3, 4, 5, 6, 7, 9, 10, 11}) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        int transparent = 144 - InkPixels(sheet, {12 * column, 0, 12 * column + 12, 12});
        EXPECT_GE(transparent, 10);
        EXPECT_EQ(sheet.at(12 * column, 0), 0) << "corner";
    }
    // Four distinct arrow directions.
    std::set<std::vector<uint8_t>> arrows;
    for (int column = 3; column <= 6; ++column) {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) pixels.push_back(sheet.at(12 * column + x, y));
        // Identical drawings would collapse into one entry, so four entries mean four different
        // arrows.
        arrows.insert(pixels);
    }
    EXPECT_EQ(arrows.size(), 4u);
}

TEST(AssetPictures, TileSetsAreDistinctWithQuieterInteriors) {
    Bitmap sheet = Load(20);
    ASSERT_EQ(sheet.error, "");
    std::set<std::vector<uint8_t>> filledTiles;
    auto tile = [&](int left) {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) pixels.push_back(sheet.at(left + x, y));
        return pixels;
    };
    for (int set = 0; set < 6; ++set) {
        SCOPED_TRACE(testing::Message() << "set " << set);
        int v = 324 - 24 * set;
        // 288 = 24 x 12: both tiles of the set, with no pixel at index 0.
        EXPECT_EQ(InkPixels(sheet, {v, 0, v + 24, 12}), 288) << "tiles are copied opaque and must fill their squares";
        const Rect interior{v, 0, v + 12, 12}, filled{v + 12, 0, v + 24, 12};
        // Beside a filled tile with a mean of 160, the interior must stay below 120.
        EXPECT_LT(Luminance(sheet, interior), Luminance(sheet, filled) * 0.75f)
            << "Interior tiles must be clearly darker";
        EXPECT_LT(Colourfulness(sheet, interior), Colourfulness(sheet, filled) * 0.75f) << "and greyer";
        // A raised block lit from the upper left: bright top and left edges, dark bottom and right.
        float top = Luminance(sheet, {v + 12, 0, v + 24, 1}), left = Luminance(sheet, {v + 12, 0, v + 13, 12});
        float bottom = Luminance(sheet, {v + 12, 11, v + 24, 12}), right = Luminance(sheet, {v + 23, 0, v + 24, 12});
        // The duller of the lit edges must beat the brighter of the shaded ones: if that one
        // measures 60, both lit edges must exceed 90.
        EXPECT_GT(std::min(top, left), 1.5f * std::max(bottom, right)) << "the Filled tile shows no bevel";
        filledTiles.insert(tile(v + 12));
    }
    EXPECT_EQ(filledTiles.size(), 6u);
    // The slot at x = 24 is compared pixel by pixel with the six tiles collected above, so this
    // must follow the loop.
    EXPECT_TRUE(filledTiles.count(tile(24))) << "the Filled slot holds one of the sets' tiles";
}

TEST(AssetPictures, BuiltinPicturesAreBitmapsOfTheirSizes) {
    struct Case {
        int id, width, height;
    };
    const Case cases[] = {{102, 32, 32},  {115, 65, 65},  {116, 250, 52}, {120, 186, 28},
                          {121, 188, 27}, {122, 187, 28}, {123, 192, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "picture " << c.id);
        const BuiltinPicture* picture = FindBuiltinPicture(c.id);
        ASSERT_NE(picture, nullptr);
        // These widths may need padding, unlike those of the game's files: 65 pixels take rows of
        // 68 bytes, which ParseBitmap strips.
        Bitmap bm = ParseBitmap(std::vector<uint8_t>(picture->bytes, picture->bytes + picture->size));
        ASSERT_EQ(bm.error, "");
        EXPECT_EQ(bm.width, c.width);
        EXPECT_EQ(bm.height, c.height);
        EXPECT_GT(InkPixels(bm, {0, 0, c.width, c.height}), c.width * c.height / 8);
    }
    // Ids without a picture must give null; 101 lies just below a known one.
    EXPECT_EQ(FindBuiltinPicture(101), nullptr);
    EXPECT_EQ(FindBuiltinPicture(0), nullptr);
}

}   // namespace
