/*
 * Checks where a page lands on a screen, the averaging that enlarges it by eighths, and the
 * presenter that does both on an SDL surface. Expected pixels come from ReferencePixel, a slow
 * integer calculation apart from the filters under test. The filter tests give it random 32-bit
 * pixels, while the presenter test goes through FirstDifference, which turns palette indices into
 * surface pixels first. The random data use fixed seeds, so a failure repeats. One presenter,
 * surface and page must last through the presenter test, since each later frame is checked as a
 * change to the one before.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "pages/area_scaling.h"
#include "pages/page_fill.h"
#include "platform/surface_presenter.h"

namespace {

TEST(PagePicture, WholeWhereAWholeScaleFillsEnoughOfTheScreenElseTheLargestEighthsThatFit) {
    struct Case {
        int requested, width, height;
        PagePicture picture;
    };
    // Offsets are half of what the picture leaves free, rounded down: 1366 x 768 at 12 eighths
    // leaves 406 x 48, so 203 and 24. The pair 1199 and 1201 brackets the 80% rule, as 960 is just
    // over 80% of the first and just under 80% of the second. On 600 x 400 the picture stays at 8
    // eighths, and its offsets go negative to keep it centred.
    const Case cases[] = {
        {0, 1366, 768, {12, 203, 24, 960, 720}},
        {0, 1280, 800, {13, 120, 10, 1040, 780}},
        {0, 1600, 900, {15, 200, 0, 1200, 900}},
        {0, 1024, 768, {12, 32, 24, 960, 720}},
        {0, 1440, 900, {15, 120, 0, 1200, 900}},
        {0, 1024, 640, {10, 112, 20, 800, 600}},
        // A whole scale reaching 80% of the height stays: 960 of 1080, 1920 of 2160, 480 of 600.
        {0, 800, 600, {8, 80, 60, 640, 480}},
        {0, 1920, 1080, {16, 320, 60, 1280, 960}},
        {0, 1280, 1024, {16, 0, 32, 1280, 960}},
        {0, 3840, 2160, {32, 640, 120, 2560, 1920}},
        {0, 640, 480, {8, 0, 0, 640, 480}},
        {0, 1600, 1199, {16, 160, 119, 1280, 960}},
        {0, 1600, 1201, {20, 0, 0, 1600, 1200}},
        // Asked for, fill takes no whole scale's part, and a whole scale no fill's.
        {FillScale, 1920, 1080, {18, 240, 0, 1440, 1080}},
        {FillScale, 1280, 960, {16, 0, 0, 1280, 960}},
        {FillScale, 600, 400, {8, -20, -40, 640, 480}},
        {1, 1366, 768, {8, 363, 144, 640, 480}},
        {3, 1600, 900, {8, 480, 210, 640, 480}},
    };
    for (const Case& c : cases) {
        const PagePicture p = PictureFor(c.requested, c.width, c.height);
        EXPECT_TRUE(p.eighths == c.picture.eighths && p.left == c.picture.left && p.top == c.picture.top &&
                    p.width == c.picture.width && p.height == c.picture.height)
            << "asked " << c.requested << " on " << c.width << " x " << c.height << ": " << p.width << " x " << p.height
            << " at " << p.left << "," << p.top << " (" << p.eighths << " eighths)";
    }
}

// One picture pixel the long way: the page scaled up by the next whole scale,
// nearest pixel, then the area of that larger picture under the pixel averaged,
// byte by byte. Lengths are counted in 1/eighths of a pixel of the larger
// picture, where the picture pixel is 8 x whole long.
uint32_t ReferencePixel(const std::vector<uint32_t>& converted, int eighths, int x, int y) {
    // Rounds up to the next whole scale: 12 eighths gives 2 and 20 gives 3. At 12 eighths a
    // picture pixel is then 16 units long and a pixel of the larger picture 12.
    const int whole = (eighths + 7) / 8;
    const int length = 8 * whole;
    uint64_t sums[4] = {};
    // The division rounds down to the larger pixel that holds the upper edge. At 12 eighths,
    // picture row 1 covers units 16 to 32, so the loop visits larger rows 1 and 2, with 8 units of
    // each. These belong to page rows 0 and 1, which therefore count half each.
    for (int large = y * length / eighths; large * eighths < (y + 1) * length; ++large) {
        const int rows = std::min((large + 1) * eighths, (y + 1) * length) - std::max(large * eighths, y * length);
        for (int wide = x * length / eighths; wide * eighths < (x + 1) * length; ++wide) {
            const int columns = std::min((wide + 1) * eighths, (x + 1) * length) - std::max(wide * eighths, x * length);
            const uint32_t pixel = converted[(large / whole) * PageWidth + wide / whole];
            // The overlaps of one picture pixel add up to length x length, so dividing by that
            // area below gives a true average and a flat colour comes out unchanged.
            for (int b = 0; b < 4; ++b) sums[b] += uint64_t(rows) * columns * (pixel >> (8 * b) & 0xFF);
        }
    }
    const uint64_t area = uint64_t(length) * length;
    uint32_t result = 0;
    // Adding half the area before dividing rounds halves up. Each average is at most 255, so no
    // byte spills into its neighbour when they are joined.
    for (int b = 0; b < 4; ++b) result |= uint32_t((sums[b] + area / 2) / area) << (8 * b);
    return result;
}

std::vector<uint32_t> RandomPixels(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint32_t> pixels(PageWidth * PageHeight);
    // All 32 bits are random, the top byte too, so a filter that skipped or mixed up a byte would
    // show.
    for (uint32_t& pixel : pixels) pixel = random();
    return pixels;
}

TEST(PageFillFilter, GivesTheAverageOfThePageScaledUpByTheNextWholeScale) {
    const std::vector<uint32_t> converted = RandomPixels(26);
    struct Case {
        int eighths;
        PageArea area;
    };
    // Several areas start far from the origin, so the filter has to take its weights from the
    // position in the whole picture, not from the start of the area. The far ones end exactly on a
    // picture edge: 911 + 49 = 960 and 689 + 31 = 720.
    const Case cases[] = {
        {12, {0, 0, 40, 30}},     {12, {911, 689, 49, 31}},   // the corners: 960 x 720
        {13, {517, 301, 37, 23}}, {15, {1150, 850, 50, 50}},
        {9, {0, 500, 29, 40}},    {20, {1570, 1170, 30, 30}},   // 2.5x, from 3x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eighths << " eighths, from " << c.area.x << "," << c.area.y);
        const PageFillFilter filter = MakePageFillFilter(c.eighths);
        std::vector<uint32_t> out(c.area.width * c.area.height);
        FilterArea(filter, converted.data(), c.area, reinterpret_cast<uint8_t*>(out.data()), c.area.width * 4);
        int wrong = 0;
        for (int y = 0; y < c.area.height; ++y)
            for (int x = 0; x < c.area.width; ++x) {
                const uint32_t expected = ReferencePixel(converted, c.eighths, c.area.x + x, c.area.y + y);
                // Mismatches are counted to the end but only the first three are reported, which
                // keeps a broken filter from flooding the log.
                if (out[y * c.area.width + x] != expected && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << c.area.x + x << "," << c.area.y + y << ": " << std::hex
                                  << out[y * c.area.width + x] << " not " << expected;
            }
    }
}

// Any picture scaled as a filled page is: the page itself gives what the fill filter gives.
TEST(ScaleByArea, ScalesAPictureAsThePageFillFilterScalesThePage) {
    const std::vector<uint32_t> page = RandomPixels(36);
    for (int eighths : {12, 13, 20}) {
        SCOPED_TRACE(testing::Message() << eighths << " eighths");
        // Both divisions are exact because 640 and 480 are multiples of 8: 13 eighths gives 1040 x
        // 780.
        const int width = PageWidth * eighths / 8, height = PageHeight * eighths / 8;
        const std::vector<uint32_t> scaled =
            ScaleByArea(page.data(), PageWidth, PageHeight, (eighths + 7) / 8, width, height);
        std::vector<uint32_t> filtered(size_t(width) * height);
        FilterArea(MakePageFillFilter(eighths), page.data(), {0, 0, width, height},
                   reinterpret_cast<uint8_t*>(filtered.data()), width * 4);
        EXPECT_TRUE(scaled == filtered);
    }
    // Averaged only: each byte on its own, halves rounded up.
    const uint32_t pair[] = {0x00FF1001, 0xFF001002};
    // From the top byte down: 00 and FF average 127.5 and give 80, FF and 00 give 80 again, 10 and
    // 10 stay 10, and 01 and 02 average 1.5 and give 02.
    EXPECT_EQ(ScaleByArea(pair, 2, 1, 1, 1, 1), std::vector<uint32_t>{0x80801002});
}

// Deleter for unique_ptr, so the surface is freed even when an ASSERT leaves the test early.
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

std::vector<Rgb> RandomPalette() {
    std::mt19937 random(7);
    std::vector<Rgb> palette(256);
    // The braces fix the order of the three calls from left to right; as arguments in parentheses
    // they could run in any order and the palette would differ between compilers.
    for (Rgb& colour : palette) colour = Rgb{uint8_t(random()), uint8_t(random()), uint8_t(random())};
    return palette;
}

// Where the surface first differs from the page filled onto it at 960 x 720
// and centred on black; empty when nowhere.
std::string FirstDifference(const SDL_Surface* surface, const std::vector<uint8_t>& page,
                            const std::vector<Rgb>& palette) {
    // Converted before averaging, in the surface's own format, because the expected picture
    // averages finished pixels, not palette indices.
    std::vector<uint32_t> converted(page.size());
    for (size_t i = 0; i < page.size(); ++i)
        converted[i] = SDL_MapRGB(surface->format, palette[page[i]].red, palette[page[i]].green, palette[page[i]].blue);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            // 203 and 24 are the margins PictureFor gives for 960 x 720 on 1366 x 768, so this
            // check holds for a surface of that size only.
            const bool onPicture = x >= 203 && x < 203 + 960 && y >= 24 && y < 24 + 720;
            const uint32_t expected = onPicture ? ReferencePixel(converted, 12, x - 203, y - 24) : 0;
            // Rows are stepped by the pitch, which is in bytes and may be more than the width
            // times 4.
            const uint32_t shown = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                                      y * surface->pitch + x * 4);
            if (shown != expected) return "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
    return "";
}

// Drawing only what changed, the picture pixels beside a change, which read a
// page pixel of it, change too.
TEST(SurfacePresenter, FillsTheScreenWithTheFilteredPageAndRedrawsAroundWhatChanged) {
    std::unique_ptr<SDL_Surface, FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 1366, 768, 32, SDL_PIXELFORMAT_RGB888));
    ASSERT_TRUE(surface);
    std::mt19937 random(3);
    std::vector<uint8_t> page(PageWidth * PageHeight);
    for (uint8_t& index : page) index = uint8_t(random());
    const std::vector<Rgb> palette = RandomPalette();
    SurfacePresenter presenter(FillScale);
    std::vector<SDL_Rect> drawn;
    ASSERT_TRUE(presenter.draw(surface.get(), page.data(), palette.data(), drawn));
    EXPECT_EQ(FirstDifference(surface.get(), page, palette), "");

    // At 12 eighths page column 301 spans 451.5 to 453 in the picture: picture column 451 mixes it
    // with column 300, and 452 shows it alone. Redrawing only from 452 on would leave 451 stale.
    const PageArea frames[][3] = {
        {{0, 0, 1, 1}, {639, 479, 1, 1}, {301, 201, 1, 1}},   // odd pixels straddle two picture pixels
        {{0, 479, 640, 1}, {129, 0, 1, 480}, {60, 100, 10, 3}},
    };
    for (const auto& changes : frames) {
        SCOPED_TRACE(testing::Message() << "frame with change at " << changes[0].x << "," << changes[0].y);
        // The XOR gives a touched pixel another index. In the second frame the full row and the
        // full column cross at 129,479, which is flipped twice and so ends as it was.
        for (const PageArea& c : changes)
            for (int y = c.y; y < c.y + c.height; ++y)
                for (int x = c.x; x < c.x + c.width; ++x) page[y * PageWidth + x] ^= 0x5A;
        ASSERT_TRUE(presenter.draw(surface.get(), page.data(), palette.data(), drawn));
        EXPECT_EQ(FirstDifference(surface.get(), page, palette), "");
        int area = 0;
        for (const SDL_Rect& rect : drawn) area += rect.w * rect.h;
        // A correct picture alone could also come from redrawing everything, so the area drawn
        // must stay below a quarter of the picture, 172800 pixels.
        EXPECT_LT(area, 960 * 720 / 4);
    }
}

}   // namespace
