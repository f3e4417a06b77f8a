// The page on its own: what changed since it was shown, and its conversion
// to 32-bit pixels at every scale.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "pages/page_changes.h"
#include "pages/page_conversion.h"

// Found by argument lookup, so beside PageArea in the global namespace; static, as this file's own.
static bool operator==(const PageArea& a, const PageArea& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
// Lets failure messages and traces show an area as numbers, such as "8,5 8x4", instead of raw
// bytes.
static std::ostream& operator<<(std::ostream& out, const PageArea& a) {
    return out << a.x << "," << a.y << " " << a.width << "x" << a.height;
}

namespace {

std::vector<uint8_t> PatternPage() {
    std::vector<uint8_t> page(PageWidth * PageHeight);
    // Values wrap at 256, but pixels next to each other in a row or column always differ: a step
    // right adds 5 to 74 and a step down 3 to 95. Reading one place off therefore shows.
    for (int y = 0; y < PageHeight; ++y)
        for (int x = 0; x < PageWidth; ++x) page[y * PageWidth + x] = uint8_t(x * 5 + y * 3 + (x * y) / 7);
    return page;
}

TEST(PageChanges, GathersChangedChunksIntoRectanglesThatWasteLessThanAnotherRectangleCosts) {
    struct Point {
        int x, y;
    };
    struct Case {
        const char* what;
        std::vector<Point> changed;
        std::vector<PageArea> expected;
    };
    // Rectangles widen to chunks of 8 pixels but keep exact rows. Pixels 0 and 20 touch chunks 0
    // to 7 and 16 to 23, and the unchanged chunk between is sent along, giving width 24. The
    // widening run reaches from pixel 90, in the chunk at 88, to pixel 120, in the chunk ending
    // before 128, hence 40 wide.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"one pixel", {{0, 0}}, {{0, 0, 8, 1}}},
        {"across a chunk edge", {{7, 5}, {8, 5}}, {{0, 5, 16, 1}}},
        {"a short gap in a row is sent along", {{0, 1}, {20, 1}}, {{0, 1, 24, 1}}},
        {"far apart in a row", {{0, 1}, {600, 1}}, {{0, 1, 8, 1}, {600, 1, 8, 1}}},
        {"rows with a short gap", {{10, 5}, {10, 6}, {10, 8}}, {{8, 5, 8, 4}}},
        {"far apart in a column", {{10, 5}, {10, 400}}, {{8, 5, 8, 1}, {8, 400, 8, 1}}},
        {"a widening run grows one rectangle",
         {{100, 10}, {96, 11}, {110, 11}, {90, 12}, {120, 12}},
         {{88, 10, 40, 3}}},
        {"the last row", {{0, 479}, {639, 479}}, {{0, 479, 8, 1}, {632, 479, 8, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> page = PatternPage();
        PageChanges changes;
        // With no page shown yet, the whole page counts as changed. This call also makes the page
        // the one later calls compare with.
        EXPECT_EQ(changes.find(page.data()), (std::vector<PageArea>{{0, 0, PageWidth, PageHeight}}));
        for (const Point& p : c.changed) page[p.y * PageWidth + p.x] ^= 0x80;
        EXPECT_EQ(changes.find(page.data()), c.expected);
        // The find before it took the changed page as shown, so the same page again has no
        // changes.
        EXPECT_TRUE(changes.find(page.data()).empty());
        // After this the unchanged page is reported whole again, as on the first call.
        changes.forgetShown();
        EXPECT_EQ(changes.find(page.data()).size(), 1u);
    }
}

// Scattered changes, sparse and dense: every changed pixel lies in a rectangle,
// and every rectangle lies on the page on chunk edges.
TEST(PageChanges, EveryChangedPixelIsInARectangleOnChunkEdges) {
    for (const int changes : {40, 400, 40000}) {
        SCOPED_TRACE(changes);
        std::vector<uint8_t> page = PatternPage();
        PageChanges finder;
        // The result is dropped on purpose: the call only makes the untouched pattern the page
        // shown.
        finder.find(page.data());
        std::vector<uint8_t> changed(page.size(), 0);
        uint32_t seed = 12345;
        for (int i = 0; i < changes; ++i) {
            seed = seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat after short periods, so the lowest 8 are
            // shifted out before the remainder is taken.
            const size_t at = (seed >> 8) % page.size();
            page[at] ^= 0x21;
            // Flipped rather than set, because a pixel hit twice gets its old value back from the
            // XOR above and is then no change.
            changed[at] ^= 1;
        }
        std::vector<uint8_t> covered(page.size(), 0);
        for (const PageArea& a : finder.find(page.data())) {
            ASSERT_TRUE(a.x % PageChanges::ChunkWidth == 0 && a.width % PageChanges::ChunkWidth == 0) << a;
            ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.width > 0 && a.height > 0 && a.x + a.width <= PageWidth &&
                        a.y + a.height <= PageHeight)
                << a;
            for (int y = a.y; y < a.y + a.height; ++y)
                for (int x = a.x; x < a.x + a.width; ++x) covered[y * PageWidth + x] = 1;
        }
        // Only missed changes fail here. Unchanged pixels inside a rectangle are allowed, since
        // chunks and joined gaps bring them in.
        for (size_t at = 0; at < page.size(); ++at)
            ASSERT_TRUE(!changed[at] || covered[at]) << "pixel " << at % PageWidth << "," << at / PageWidth;
    }
}

TEST(PageChanges, WithinWhatWasDrawnFindsWhatAWholeComparisonFindsThereAndLooksNowhereElse) {
    struct Point {
        int x, y;
    };
    struct Case {
        const char* what;
        std::vector<PageArea> within;
        std::vector<Point> inside, outside;
    };
    // Areas exclude their far edge: 100 + 50 makes 149 the last pixel inside, and 3,10 lies on the
    // first row below an area 10 high. The clipped areas reach past the page at both corners, yet
    // the corner pixels 0,0 and 639,479 must still be found.
    const Case cases[] = {
        {"nothing drawn", {}, {}, {{5, 5}}},
        {"drawn but unchanged", {{100, 100, 50, 50}}, {}, {}},
        {"changes in what was drawn", {{100, 100, 50, 50}}, {{101, 102}, {104, 110}, {149, 149}}, {}},
        {"a change beside it is not looked at", {{0, 0, 10, 10}}, {{3, 3}}, {{300, 300}, {3, 10}}},
        {"two far apart", {{0, 0, 20, 20}, {600, 400, 40, 80}}, {{1, 1}, {639, 479}}, {{320, 240}}},
        {"overlapping drawings", {{10, 10, 30, 30}, {20, 20, 30, 30}}, {{12, 12}, {45, 45}}, {}},
        {"clipped to the page", {{630, 470, 30, 30}, {-5, -5, 10, 10}}, {{639, 479}, {0, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> page = PatternPage();
        PageChanges changes, whole;
        EXPECT_EQ(changes.findWithin(page.data(), c.within).size(), 1u) << "the first page is shown whole";
        whole.find(page.data());
        for (const Point& p : c.inside) page[p.y * PageWidth + p.x] ^= 0x40;
        // Taken before the outside pixels change, so the expected list holds the inside changes
        // alone. With the two steps swapped, the whole comparison would report the outside ones
        // too.
        const std::vector<PageArea> expected = whole.find(page.data());
        for (const Point& p : c.outside) page[p.y * PageWidth + p.x] ^= 0x40;
        EXPECT_EQ(changes.findWithin(page.data(), c.within), expected);
        // Still empty although the outside pixels differ from what was shown: changes beyond the
        // given areas stay unreported.
        EXPECT_TRUE(changes.findWithin(page.data(), c.within).empty()) << "what was found is now the page shown";
    }
}

TEST(ConvertArea, RepeatsEachPixelByTheScaleAndWritesNothingBesideTheArea) {
    // `misalign` moves the output off a 16-byte boundary, away from the stores that bypass the caches.
    struct Case {
        int scale;
        PageArea area;
        int misalign;
    };
    // Output widths such as 7, 10, 27, 30 and 70 are no multiple of four pixels, so rows end
    // partway through a 16-byte block. Several areas touch the right or bottom edge of the page,
    // where reading too far would leave it.
    const Case cases[] = {
        {1, {0, 0, PageWidth, PageHeight}, 0},
        {1, {3, 5, 7, 2}, 1},
        {2, {64, 100, 130, 3}, 0},
        {2, {1, 1, 5, 2}, 3},
        {3, {10, 470, 9, 10}, 0},
        {4, {636, 0, 4, 4}, 2},
        {5, {2, 3, 6, 2}, 0},
        {7, {630, 477, 10, 3}, 1},
    };
    const std::vector<uint8_t> page = PatternPage();
    uint32_t lookup[256];
    // Each index gets its own value, 1 giving 0x015AFE00. The low byte is always 0, so no
    // converted pixel can pass for the untouched marker, which ends in EF.
    for (uint32_t i = 0; i < 256; ++i) lookup[i] = i << 24 | (255 - i) << 8 | 0x5A0000;
    constexpr uint32_t Untouched = 0xDEADBEEF;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", area " << c.area << ", misalign " << c.misalign);
        const int width = c.area.width * c.scale, rows = c.area.height * c.scale;
        // Leaves at least 8 marker pixels after each row and rounds the pitch to 16 bytes, so each
        // row has the same alignment as the first. A width of 7 gives 16.
        const int pitchWords = (width + 8 + 3) / 4 * 4;
        // The 8 spare pixels cover the shift of the start: up to 3 to reach a 16-byte boundary and
        // up to 3 more for misalign.
        std::vector<uint32_t> storage(size_t(pitchWords) * rows + 8, Untouched);
        uint32_t* out = storage.data();
        while (reinterpret_cast<uintptr_t>(out) % 16 != 0) ++out;
        out += c.misalign;
        ConvertArea(page.data(), c.area, lookup, c.scale, reinterpret_cast<uint8_t*>(out), pitchWords * 4);
        int wrong = 0;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < pitchWords; ++column) {
                const uint32_t expected =
                    column < width ? lookup[page[(c.area.y + row / c.scale) * PageWidth + c.area.x + column / c.scale]]
                                   : Untouched;
                if (out[size_t(row) * pitchWords + column] != expected && wrong++ == 0)
                    ADD_FAILURE() << "first wrong pixel at " << column << "," << row;
            }
        EXPECT_EQ(wrong, 0);
    }
}

}   // namespace
