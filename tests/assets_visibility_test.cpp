#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "tests/asset_readers.h"

// Every mover must stand out wherever it goes: the ball and the arrows on every
// cell of every level picture, the arrows and the bugs on every tile. A sprite
// stands out on a cell when enough of its drawn pixels differ clearly (CIE76
// delta E of at least 25) from the ground beneath them.

namespace {

constexpr int Cell = 12;
constexpr double ClearDifference = 25;
constexpr double LostBelow = 0.4;   // share of a sprite's pixels standing out

struct Lab {
    double l, a, b;
};

Lab ToLab(const uint8_t* rgb) {
    auto linear = [](uint8_t v) {
        double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    double r = linear(rgb[0]), g = linear(rgb[1]), b = linear(rgb[2]);
    // XYZ under D65, relative to the white point.
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// A picture with its colours in CIELAB.
struct Ground {
    Bitmap bitmap;
    std::array<Lab, 256> lab;
};

Ground Load(int number) {
    Ground ground{ParseBitmap(ReadBytes(DataPath(number))), {}};
    for (int i = 0; i < 256; ++i) ground.lab[i] = ToLab(ground.bitmap.colours[i]);
    return ground;
}

double DeltaE(const Lab& p, const Lab& q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

// The share of the sprite's drawn pixels (index 0 is transparent) that stand
// out from the ground's pixels at (left, top).
double StandingOut(const Ground& sheet, int column, const Ground& ground, int left, int top) {
    int drawn = 0, clear = 0;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            uint8_t index = sheet.bitmap.at(Cell * column + x, y);
            if (!index) continue;
            ++drawn;
            clear += DeltaE(sheet.lab[index], ground.lab[ground.bitmap.at(left + x, top + y)]) >= ClearDifference;
        }
    return drawn ? double(clear) / drawn : 0;
}

struct Sprite {
    const char* name;
    int column;
};
const Sprite OpenGroundMovers[] = {
    {"ball", 0}, {"arrow right", 3}, {"arrow down", 4}, {"arrow left", 5}, {"arrow up", 6}};
const Sprite ClaimedGroundMovers[] = {{"arrow right", 3}, {"arrow down", 4}, {"arrow left", 5}, {"arrow up", 6},
                                      {"crawler", 9},     {"wanderer", 10},  {"runner", 11}};

TEST(AssetVisibility, TheMeasureFindsASpriteLostOnItsOwnColours) {
    Ground sheet = Load(20);
    ASSERT_EQ(sheet.bitmap.error, "");
    EXPECT_EQ(StandingOut(sheet, 0, sheet, 0, 0), 0) << "the ball over itself";
    EXPECT_GT(StandingOut(sheet, 0, sheet, Cell * 1, 0), LostBelow) << "the ball over the black of an unused column";
}

TEST(AssetVisibility, BallAndArrowsStandOutOnAlmostEveryCellOfEveryLevelPicture) {
    Ground sheet = Load(20);
    ASSERT_EQ(sheet.bitmap.error, "");
    for (int number = 14; number <= 19; ++number) {
        Ground level = Load(number);
        ASSERT_EQ(level.bitmap.error, "") << "zorvex.p" << number;
        int width = level.bitmap.width, height = level.bitmap.height, cells = (width / Cell) * (height / Cell);
        for (const Sprite& sprite : OpenGroundMovers) {
            int lost = 0;
            for (int top = 0; top + Cell <= height; top += Cell)
                for (int left = 0; left + Cell <= width; left += Cell)
                    lost += StandingOut(sheet, sprite.column, level, left, top) < LostBelow;
            EXPECT_LT(double(lost) / cells, 0.01)
                << sprite.name << " is lost on " << lost << " of " << cells << " cells of zorvex.p" << number;
        }
    }
}

// The silhouette's edge: drawn pixels beside a transparent one or the sprite's border.
bool OnOutline(const Ground& sheet, int column, int x, int y) {
    auto transparent = [&](int nx, int ny) {
        return nx < 0 || ny < 0 || nx >= Cell || ny >= Cell || !sheet.bitmap.at(Cell * column + nx, ny);
    };
    return sheet.bitmap.at(Cell * column + x, y) &&
           (transparent(x - 1, y) || transparent(x + 1, y) || transparent(x, y - 1) || transparent(x, y + 1));
}

TEST(AssetVisibility, TheBallStandsOutInsideItsDarkRimOnEveryCell) {
    // The dark rim alone sets the ball apart from light ground; on the reds and
    // magentas of its own hue (the stained glass's red panes, the plasma) what
    // lies inside the rim must stand out too.
    constexpr double InsideLostBelow = 0.45;
    Ground sheet = Load(20);
    ASSERT_EQ(sheet.bitmap.error, "");
    for (int number = 14; number <= 19; ++number) {
        Ground level = Load(number);
        ASSERT_EQ(level.bitmap.error, "") << "zorvex.p" << number;
        for (int top = 0; top + Cell <= level.bitmap.height; top += Cell)
            for (int left = 0; left + Cell <= level.bitmap.width; left += Cell) {
                int inside = 0, clear = 0;
                for (int y = 0; y < Cell; ++y)
                    for (int x = 0; x < Cell; ++x) {
                        if (!sheet.bitmap.at(x, y) || OnOutline(sheet, 0, x, y)) continue;
                        ++inside;
                        clear += DeltaE(sheet.lab[sheet.bitmap.at(x, y)],
                                        level.lab[level.bitmap.at(left + x, top + y)]) >= ClearDifference;
                    }
                ASSERT_GE(double(clear) / inside, InsideLostBelow)
                    << "the ball is lost on the cell at (" << left << ", " << top << ") of zorvex.p" << number;
            }
    }
}

TEST(AssetVisibility, ArrowsAndBugsStandOutOnEveryTile) {
    Ground sheet = Load(20);
    ASSERT_EQ(sheet.bitmap.error, "");
    for (int set = 0; set < 6; ++set)
        for (int filled = 0; filled < 2; ++filled) {
            int left = 324 - 24 * set + Cell * filled;
            for (const Sprite& sprite : ClaimedGroundMovers) {
                double share = StandingOut(sheet, sprite.column, sheet, left, 0);
                EXPECT_GE(share, LostBelow)
                    << sprite.name << " on the " << (filled ? "Filled" : "Interior") << " tile of set " << set
                    << ": only " << share << " of its pixels stand out";
            }
        }
}

TEST(AssetVisibility, EveryBugOutlinePixelStandsOutWhereverTheBugWalksOnClaimedLand) {
    Ground sheet = Load(20);
    ASSERT_EQ(sheet.bitmap.error, "");
    const Sprite bugs[] = {{"crawler", 9}, {"wanderer", 10}, {"runner", 11}};
    for (const Sprite& bug : bugs)
        for (int set = 0; set < 6; ++set)
            for (int filled = 0; filled < 2; ++filled) {
                int tileLeft = 324 - 24 * set + Cell * filled;
                // A bug crosses claimed land 2 pixels a frame, along a row or a column.
                for (int shift = 0; shift < Cell; shift += 2)
                    for (int vertical = 0; vertical < 2; ++vertical) {
                        int lost = 0, outline = 0;
                        for (int y = 0; y < Cell; ++y)
                            for (int x = 0; x < Cell; ++x) {
                                if (!OnOutline(sheet, bug.column, x, y)) continue;
                                ++outline;
                                int gx = (x + (vertical ? 0 : shift)) % Cell, gy = (y + (vertical ? shift : 0)) % Cell;
                                const Lab& ground = sheet.lab[sheet.bitmap.at(tileLeft + gx, gy)];
                                lost += DeltaE(sheet.lab[sheet.bitmap.at(Cell * bug.column + x, y)], ground) <
                                        ClearDifference;
                            }
                        EXPECT_GT(outline, 12) << bug.name;
                        EXPECT_EQ(lost, 0)
                            << bug.name << " on the " << (filled ? "Filled" : "Interior") << " tile of set " << set
                            << ", shifted " << shift << (vertical ? " down" : " right") << ": " << lost
                            << " outline pixels blend in";
                    }
            }
}

// A tile laid edge to edge with itself: the mean colour difference across its
// edges, and the largest mean difference across any line of pixels inside it.
struct Seams {
    double across = 0, inside = 0;
};
Seams MeasureSeams(const Ground& sheet, int left) {
    Seams seams;
    for (int vertical = 0; vertical < 2; ++vertical)
        for (int line = 0; line < Cell; ++line) {
            double sum = 0;
            for (int along = 0; along < Cell; ++along) {
                int x = vertical ? along : line, y = vertical ? line : along;
                int nx = vertical ? x : (x + 1) % Cell, ny = vertical ? (y + 1) % Cell : y;
                sum += DeltaE(sheet.lab[sheet.bitmap.at(left + x, y)], sheet.lab[sheet.bitmap.at(left + nx, ny)]);
            }
            double mean = sum / Cell;
            if (line == Cell - 1)
                seams.across = std::max(seams.across, mean);
            else
                seams.inside = std::max(seams.inside, mean);
        }
    return seams;
}

TEST(AssetVisibility, ClaimedLandTilesWithoutASeam) {
    Ground sheet = Load(20);
    ASSERT_EQ(sheet.bitmap.error, "");
    Seams filled = MeasureSeams(sheet, 324 + Cell);
    EXPECT_GT(filled.across, 1.2 * filled.inside) << "the measure must see the bevel of a Filled tile as a seam";
    for (int set = 0; set < 6; ++set) {
        Seams interior = MeasureSeams(sheet, 324 - 24 * set);
        EXPECT_LE(interior.across, 1.1 * interior.inside)
            << "the Interior tile of set " << set << " shows its edges: " << interior.across << " across against "
            << interior.inside << " inside";
    }
}

}   // namespace

namespace {

// The strength of the wave of (u, v) cycles a tile across and down in a tile
// laid 10 x 10, of the lightness L*: the tiling holds only the waves of the
// tile's period (u, v in -1..1) and of its fractions, 6 pixels (in -2..2) and finer.
double WaveStrength(const Ground& sheet, int left, int u, int v) {
    constexpr int Laid = 10 * Cell;
    double re = 0, im = 0;
    for (int y = 0; y < Laid; ++y)
        for (int x = 0; x < Laid; ++x) {
            double l = sheet.lab[sheet.bitmap.at(left + x % Cell, y % Cell)].l;
            double angle = 2 * 3.14159265358979 * double(10 * u * x + 10 * v * y) / Laid;
            re += l * std::cos(angle), im -= l * std::sin(angle);
        }
    return std::hypot(re, im) / (Laid * Laid);
}

TEST(AssetVisibility, ClaimedLandHasNoMotifAtTheTilesPeriod) {
    Ground sheet = Load(20);
    ASSERT_EQ(sheet.bitmap.error, "");
    // The waves of one cycle a tile (a column, a row, a diagonal, a check) and
    // their neighbours, the waves of two cycles a tile.
    const int period[][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    const int neighbours[][2] = {{2, 0}, {0, 2}, {2, 2}, {2, -2}, {2, 1}, {1, 2}, {2, -1}, {1, -2}};
    auto strengths = [&](int left) {
        double atPeriod = 0, beside = 0;
        for (const auto& w : period) atPeriod = std::max(atPeriod, WaveStrength(sheet, left, w[0], w[1]));
        for (const auto& w : neighbours) beside += WaveStrength(sheet, left, w[0], w[1]) / std::size(neighbours);
        return std::make_pair(atPeriod, beside);
    };
    auto [bevel, besideBevel] = strengths(324 + Cell);
    EXPECT_GT(bevel, besideBevel) << "the measure must see the bevel of a Filled tile at the tile's period";
    for (int set = 0; set < 6; ++set) {
        auto [atPeriod, beside] = strengths(324 - 24 * set);
        EXPECT_LE(atPeriod, beside) << "the Interior tile of set " << set << " shows a motif every 12 pixels";
        // Even texture: every row and every column of the tile averages alike.
        double rows[Cell] = {}, columns[Cell] = {};
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                double l = sheet.lab[sheet.bitmap.at(324 - 24 * set + x, y)].l / Cell;
                rows[y] += l, columns[x] += l;
            }
        EXPECT_LT(*std::max_element(rows, rows + Cell) - *std::min_element(rows, rows + Cell), 3) << "set " << set;
        EXPECT_LT(*std::max_element(columns, columns + Cell) - *std::min_element(columns, columns + Cell), 3)
            << "set " << set;
    }
}

}   // namespace
