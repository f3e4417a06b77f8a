/*
 * Draws a palette page onto SDL surfaces held in memory and compares the result pixel by pixel
 * with an expectation worked out separately. One test draws once on surfaces of many sizes and
 * formats, the other keeps one surface and presenter through a row of changes. The presenter
 * remembers what it last drew, so the order of the draws in the second test matters: each builds
 * on the surface the one before it left.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/surface_presenter.h"

namespace {

// Lets a unique_ptr own the surface, so it is freed even when a failed ASSERT leaves the test
// early.
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// The result is null when SDL cannot make the surface. The depth is taken from the format so that
// the two agree.
Surface MakeSurface(int width, int height, uint32_t format) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format));
}

std::vector<uint8_t> PatternPage() {
    std::vector<uint8_t> page(PageWidth * PageHeight);
    for (int y = 0; y < PageHeight; ++y)
        for (int x = 0; x < PageWidth; ++x) page[y * PageWidth + x] = uint8_t(x * 3 + y * 7 + (x * y) / 5);
    return page;
}

// The seed shifts red and blue, so seeds 0 and 7 give different colours to the same page: entry 1
// is 5,254,14 with the first and 12,254,35 with the second. Entry 0 stays the same for every seed.
std::vector<Rgb> PatternPalette(int seed) {
    std::vector<Rgb> palette(256);
    for (int i = 0; i < 256; ++i) palette[i] = Rgb{uint8_t(i * 5 + seed), uint8_t(255 - i), uint8_t(i * 11 + 3 * seed)};
    palette[0] = Rgb{8, 16, 24};   // the page's colour 0 must not pass for the black border
    return palette;
}

// Reads one pixel straight from memory. The pitch counts bytes, not pixels, so the address is
// worked out on a byte pointer. Only formats of 4 or 2 bytes a pixel are read correctly.
Rgb PixelOf(const SDL_Surface* surface, int x, int y) {
    const uint8_t* at =
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
    uint32_t value = 0;
    if (surface->format->BytesPerPixel == 4)
        value = *reinterpret_cast<const uint32_t*>(at);
    else
        value = *reinterpret_cast<const uint16_t*>(at);
    Rgb colour;
    SDL_GetRGB(value, surface->format, &colour.red, &colour.green, &colour.blue);
    return colour;
}

// Where the first pixel of `surface` differs from the page scaled by the
// largest whole factor and centred on black; an empty string when none does.
std::string FirstDifference(const SDL_Surface* surface, const std::vector<uint8_t>& page,
                            const std::vector<Rgb>& palette, uint32_t format) {
    // A surface smaller than the page divides to 0, which is raised to 1. On 600x400 the offsets
    // then become -20 and -40, so the surface shows the middle of the page, starting at its pixel
    // 20,40.
    const int scale = std::max(1, std::min(surface->w / PageWidth, surface->h / PageHeight));
    const int left = (surface->w - PageWidth * scale) / 2, top = (surface->h - PageHeight * scale) / 2;
    // The expectation goes through the format too, for the colours a 16-bit surface keeps.
    SDL_PixelFormat* pixelFormat = SDL_AllocFormat(format);
    // Turns a colour into the format and back, which drops the low bits a 16-bit pixel cannot
    // hold. Without it a correct RGB565 surface would seem to differ.
    auto kept = [&](Rgb colour) {
        SDL_GetRGB(SDL_MapRGB(pixelFormat, colour.red, colour.green, colour.blue), pixelFormat, &colour.red,
                   &colour.green, &colour.blue);
        return colour;
    };
    std::string difference;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const int pageX = (x - left) / scale, pageY = (y - top) / scale;
            // Division rounds towards zero, so with top 32 and scale 2 the border row 31 gives
            // page row 0. The tests on x and y themselves are what keep the border apart from the
            // page.
            const bool onPage = x >= left && y >= top && pageX < PageWidth && pageY < PageHeight;
            const Rgb expected = kept(onPage ? palette[page[pageY * PageWidth + pageX]] : Rgb{0, 0, 0});
            const Rgb shown = PixelOf(surface, x, y);
            if (difference.empty() &&
                (shown.red != expected.red || shown.green != expected.green || shown.blue != expected.blue))
                difference = "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
    SDL_FreeFormat(pixelFormat);
    return difference;
}

TEST(SurfacePresenter, ShowsThePageScaledByAWholeFactorAndCentredOnBlack) {
    struct Case {
        int width, height;
        uint32_t format;
    };
    // 1930x1450 takes 3x with a border of 5 pixels on the left, which is 20 bytes and so off a
    // 16-byte boundary. 2600x1940 takes 4x with offsets 20 and 10.
    const Case cases[] = {
        {640, 480, SDL_PIXELFORMAT_RGB888},     {1280, 1024, SDL_PIXELFORMAT_RGB888},
        {1920, 1080, SDL_PIXELFORMAT_ARGB8888}, {1930, 1450, SDL_PIXELFORMAT_ABGR8888},   // rows off 16 bytes
        {2600, 1940, SDL_PIXELFORMAT_RGB888},   {3200, 2400, SDL_PIXELFORMAT_RGB888},     // 4x, 5x
        {800, 600, SDL_PIXELFORMAT_RGB565},     {600, 400, SDL_PIXELFORMAT_RGB888},       // not direct: staged
    };
    const std::vector<uint8_t> page = PatternPage();
    const std::vector<Rgb> palette = PatternPalette(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << SDL_GetPixelFormatName(c.format));
        Surface surface = MakeSurface(c.width, c.height, c.format);
        ASSERT_TRUE(surface);
        // Magenta stands in for old contents: where the presenter leaves a border pixel unwritten,
        // it shows instead of black.
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 0, 255));
        SurfacePresenter presenter;
        std::vector<SDL_Rect> drawn;
        ASSERT_TRUE(presenter.draw(surface.get(), page.data(), palette.data(), drawn));
        ASSERT_EQ(drawn.size(), 1u);
        // The first draw has to cover the border too, so the one rectangle is the whole surface
        // and not just the page.
        EXPECT_TRUE(drawn[0].x == 0 && drawn[0].y == 0 && drawn[0].w == c.width && drawn[0].h == c.height);
        EXPECT_EQ(FirstDifference(surface.get(), page, palette, c.format), "");
    }
}

// After every change the surface shows the page, and the rectangles sent to
// the screen hold every pixel that changed.
TEST(SurfacePresenter, DrawsWhatChangedAndSendsOnlyThat) {
    const uint32_t format = SDL_PIXELFORMAT_RGB888;
    Surface surface = MakeSurface(1280, 1024, format);
    std::vector<uint8_t> page = PatternPage();
    std::vector<Rgb> palette = PatternPalette(0);
    SurfacePresenter presenter;
    std::vector<SDL_Rect> drawn;
    presenter.draw(surface.get(), page.data(), palette.data(), drawn);

    struct Change {
        int x, y, width, height;
    };
    const Change frames[][3] = {
        {{0, 0, 1, 1}, {639, 479, 1, 1}, {300, 200, 12, 12}},
        {{60, 100, 10, 3}, {0, 479, 640, 1}, {128, 0, 1, 480}},
        {{320, 240, 64, 64}, {5, 5, 1, 1}, {600, 10, 40, 2}},
    };
    // The ink is never 0, so a flip always changes a pixel, and it differs from frame to frame.
    uint8_t ink = 1;
    for (const auto& changes : frames) {
        SCOPED_TRACE(testing::Message() << "frame with change at " << changes[0].x << "," << changes[0].y);
        // In the second frame the full row and the full column cross at 128,479. The two flips
        // cancel there, and that pixel keeps its colour.
        for (const Change& c : changes)
            for (int y = c.y; y < c.y + c.height; ++y)
                for (int x = c.x; x < c.x + c.width; ++x) page[y * PageWidth + x] ^= ink;
        ++ink;
        ASSERT_TRUE(presenter.draw(surface.get(), page.data(), palette.data(), drawn));
        EXPECT_EQ(FirstDifference(surface.get(), page, palette, format), "");
        // Overlapping rectangles would count twice. The limit of a quarter of the surface rules
        // out sending everything each time.
        int area = 0;
        for (const SDL_Rect& rect : drawn) area += rect.w * rect.h;
        EXPECT_LT(area, 1280 * 1024 / 4);
        for (const Change& c : changes) {
            // At 1280x1024 the page is doubled and starts 32 rows down. A change at 639,479 thus
            // covers 1278,990 to 1279,991, and these two opposite corners must each lie in a
            // rectangle.
            const SDL_Point corners[] = {{c.x * 2, 32 + c.y * 2},
                                         {(c.x + c.width) * 2 - 1, 32 + (c.y + c.height) * 2 - 1}};
            for (const SDL_Point& corner : corners)
                EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                        [&](const SDL_Rect& r) { return SDL_PointInRect(&corner, &r); }))
                    << "no rectangle sent holds " << corner.x << "," << corner.y;
        }
    }

    // The vector still holds the last frame's rectangles, so draw has to empty it even when it has
    // nothing to add.
    presenter.draw(surface.get(), page.data(), palette.data(), drawn);
    EXPECT_TRUE(drawn.empty()) << "a page that did not change sends nothing";

    struct Whole {
        const char* why;
        bool newPalette;
        bool redrawAll;
    };
    // In both cases the page bytes stay the same, so comparing pages would find nothing to draw.
    // The whole surface must be sent all the same.
    const Whole wholes[] = {{"a new palette", true, false}, {"a redraw asked for", false, true}};
    for (const Whole& w : wholes) {
        SCOPED_TRACE(w.why);
        if (w.newPalette) palette = PatternPalette(7);
        if (w.redrawAll) {
            SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 0, 255));   // something drew over it
            presenter.redrawAll();
        }
        presenter.draw(surface.get(), page.data(), palette.data(), drawn);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].w * drawn[0].h, 1280 * 1024);
        EXPECT_EQ(FirstDifference(surface.get(), page, palette, format), "");
    }
}

}   // namespace
