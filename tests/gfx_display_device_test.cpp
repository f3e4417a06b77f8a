// The display device over the headless window: the back page behind handle 0,
// copies that refuse instead of clipping, colour keys, the handle limit, the
// palettes and the rule that restores lost surfaces.
#include <gtest/gtest.h>

#include "doubles/headless_window.h"
#include "gfx/dib_image.h"
#include "gfx/display_device.h"
#include "tests/gfx_bitmap_fixture.h"

namespace {

// A window whose surfaces are lost on the next `lossesLeft` asks.
class LosingWindow : public HeadlessWindow {
public:
    // Drops by one with each reported loss; at 0 the window answers that nothing was lost.
    int lossesLeft = 0;
    // Counts the asks answered false as well, so a test can work out how many tries a display
    // made.
    int asked = 0;
    bool takeSurfaceLoss() override {
        ++asked;
        if (lossesLeft == 0) return false;
        --lossesLeft;
        return true;
    }
};

// Swaps the hook for a plain counter. The hook then makes no display calls of its own, so the
// window's asks come from the tested call alone.
class CountingDisplay : public DisplayDevice {
public:
    int restores = 0;
    void onSurfacesRestored() override { ++restores; }
};

// The display finds its window through the global gameWindow, so the pointer is set before a test
// body builds its display. That display is a local of the body and is gone before TearDown clears
// the pointer.
class Display : public testing::Test {
protected:
    void SetUp() override { gameWindow = &window; }
    void TearDown() override { gameWindow = nullptr; }

    // Fills a surface with `value` through a one-colour picture.
    void Fill(DisplayDevice& display, SurfaceHandle handle, uint8_t value) {
        const SurfaceView v = display.view(handle);
        BitmapFixture fixture;
        fixture.width = v.width;
        fixture.height = v.height;
        fixture.pixel = [value](int, int) { return value; };
        const std::vector<uint8_t> bytes = fixture.bytes();
        // A failed ASSERT here leaves only Fill; the calling test goes on with an unfilled
        // surface.
        ASSERT_TRUE(display.loadImage(handle, Point{0, 0}, DibImage(bytes.data(), bytes.size()),
                                      Rect{0, 0, v.width, v.height}));
    }
    // A 4 x 3 sprite whose left column and top row are index 0.
    SurfaceHandle MakeSprite(DisplayDevice& display) {
        const SurfaceHandle handle = display.createSurface(4, 3);
        BitmapFixture fixture;
        // Outside the zero edge the value tells its place: column 2 of row 2 holds 10 * 2 + 2 =
        // 22, so a copy that is shifted shows a wrong number.
        fixture.pixel = [](int x, int y) { return uint8_t(x == 0 || y == 0 ? 0 : 10 * y + x); };
        const std::vector<uint8_t> bytes = fixture.bytes();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns a handle.
        EXPECT_TRUE(display.loadImage(handle, Point{0, 0}, DibImage(bytes.data(), bytes.size()), Rect{0, 0, 4, 3}));
        return handle;
    }

    LosingWindow window;
};

TEST_F(Display, HandleZeroIsTheBackPageWhereTheOperationsSaySo) {
    GameDisplay display;
    ASSERT_TRUE(display.isReady());
    const SurfaceHandle sprite = MakeSprite(display);
    EXPECT_TRUE(display.setColourKey(0, 0, 0));
    Fill(display, 0, 5);
    EXPECT_EQ(display.view(0).at(639, 479), 5);
    EXPECT_TRUE(display.clearSurface(0));
    EXPECT_EQ(display.view(0).at(639, 479), 0);

    EXPECT_TRUE(display.blitOpaque(Point{10, 20}, sprite, Rect{0, 0, 4, 3}, 0));
    // The sprite starts at (10, 20), so page pixel (12, 22) shows sprite pixel (2, 2), which holds
    // 22.
    EXPECT_EQ(display.view(0).at(12, 22), 22);
    // Handle 0 is a valid target for blitOpaque above, but it is refused as the source of
    // blitToBack and blitOpaque and as the target of blitKeyed.
    EXPECT_FALSE(display.blitToBack(Point{0, 0}, 0, Rect{0, 0, 4, 3}));
    const SurfaceHandle target = display.createSurface(8, 8);
    EXPECT_FALSE(display.blitKeyed(Point{0, 0}, sprite, Rect{0, 0, 4, 3}, 0));
    EXPECT_FALSE(display.blitOpaque(Point{0, 0}, 0, Rect{0, 0, 4, 3}, target));
    // Handles are given out in rising order, so target + 1 has not been handed out yet.
    EXPECT_FALSE(display.blitToBack(Point{0, 0}, target + 1, Rect{0, 0, 1, 1}));
    EXPECT_FALSE(display.clearSurface(target + 1));
}

TEST_F(Display, CopiesThatLeaveEitherSurfaceDrawNothing) {
    DisplayDevice display;
    const SurfaceHandle sprite = MakeSprite(display);
    const SurfaceHandle target = display.createSurface(10, 10);
    struct Case {
        const char* what;
        Point at;
        Rect from;
    };
    // The sprite is 4 x 3 and the target 10 x 10. Each of the first six cases breaks one bound by
    // a single pixel: at x 7 a copy 4 wide would end at 11, and a source right edge of 5 lies past
    // 4.
    const Case cases[] = {
        {"source past the right edge", {0, 0}, {2, 0, 5, 3}},
        {"source past the bottom", {0, 0}, {0, 1, 4, 4}},
        {"source before the left edge", {0, 0}, {-1, 0, 3, 3}},
        {"target past the right edge", {7, 0}, {0, 0, 4, 3}},
        {"target past the bottom", {0, 8}, {0, 0, 4, 3}},
        {"target before the top", {0, -1}, {0, 0, 4, 3}},
        {"empty rectangle", {0, 0}, {2, 2, 2, 3}},
        {"inverted rectangle", {0, 0}, {3, 0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 7 does not occur in the sprite, so even one copied pixel would show. The refill keeps
        // one failing case from spoiling the next.
        Fill(display, target, 7);
        EXPECT_FALSE(display.blitOpaque(c.at, sprite, c.from, target));
        EXPECT_FALSE(display.blitKeyed(c.at, sprite, c.from, target));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) ASSERT_EQ(display.view(target).at(x, y), 7) << x << "," << y;
    }
    // 6 + 4 and 7 + 3 are both exactly 10: right and bottom edges are exclusive, so this copy
    // still fits.
    EXPECT_TRUE(display.blitOpaque(Point{6, 7}, sprite, Rect{0, 0, 4, 3}, target));   // flush with both edges
}

TEST_F(Display, KeyedCopiesLeaveTheTargetUnderIndexZero) {
    DisplayDevice display;
    const SurfaceHandle sprite = MakeSprite(display);
    const SurfaceHandle target = display.createSurface(6, 5);
    // Copies the sprite to (1, 2) of a target filled with 7s (handle 0: the back
    // page, through blitToBack) and checks every pixel it covers.
    auto check = [&](const char* what, SurfaceHandle to, bool keyed, auto copy) {
        SCOPED_TRACE(what);
        Fill(display, to, 7);
        EXPECT_TRUE(copy());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const uint8_t source = display.view(sprite).at(x, y);
                // The far corner lands on (1 + 3, 2 + 2) = (4, 4), inside the 6 x 5 target. Where
                // the source is 0 a keyed copy must leave the 7, while an unkeyed one must write
                // the 0.
                EXPECT_EQ(display.view(to).at(1 + x, 2 + y), keyed && source == 0 ? 7 : source) << x << "," << y;
            }
    };
    const Rect whole{0, 0, 4, 3};
    auto keyedCopy = [&] { return display.blitKeyed(Point{1, 2}, sprite, whole, target); };
    // Has to run before setColourKey: until the source has a key, blitKeyed writes the zeros like
    // any other index.
    check("keyed copy before any key was set", target, false, keyedCopy);
    ASSERT_TRUE(display.setColourKey(sprite, 0, 0));
    EXPECT_TRUE(display.colourKeyed(sprite));
    check("keyed copy", target, true, keyedCopy);
    check("opaque copy of a keyed source", target, false, [&] {
        return display.blitOpaque(Point{1, 2}, sprite, whole, target);
    });
    // blitToBack takes no choice between keyed and opaque; it follows the flag kept for the source
    // handle.
    check("to the back page", 0, true, [&] { return display.blitToBack(Point{1, 2}, sprite, whole); });
}

TEST_F(Display, HandsOutHundredHandlesUntilAllAreReleased) {
    DisplayDevice display;
    // Numbering starts at 1, which leaves 0 free to mean that no surface was made.
    for (SurfaceHandle expected = 1; expected <= MaxSurfaces; ++expected)
        ASSERT_EQ(display.createSurface(2, 2), expected);
    EXPECT_EQ(display.createSurface(2, 2), 0u);
    EXPECT_EQ(display.createSurface(2, 2), 0u);
    display.releaseAllSurfaces();
    EXPECT_EQ(display.surfaceCount(), 0u);
    EXPECT_FALSE(display.clearSurface(1));
    // Releasing everything also restarts the numbering, so handles kept from before now name other
    // surfaces.
    EXPECT_EQ(display.createSurface(2, 2), 1u);
    EXPECT_EQ(display.createSurface(0, 5), 0u);   // refused, but the handle is used up
    EXPECT_EQ(display.createSurface(3, 3), 3u);
    EXPECT_FALSE(display.clearSurface(2));
}

TEST_F(Display, ColourKeyFlagsOutliveTheSurfaces) {
    DisplayDevice display;
    const SurfaceHandle keyedOne = MakeSprite(display);
    ASSERT_TRUE(display.setColourKey(keyedOne, 0, 0));
    display.releaseAllSurfaces();
    const SurfaceHandle reused = MakeSprite(display);
    // The flag belongs to the handle number, so the test means something only if the new sprite
    // gets the same number as the old one. No key is set on the new sprite.
    ASSERT_EQ(reused, keyedOne);
    EXPECT_TRUE(display.colourKeyed(reused));
    display.clearSurface(0);
    Fill(display, 0, 9);
    display.blitToBack(Point{0, 0}, reused, Rect{0, 0, 4, 3});
    // Sprite pixel (0, 0) is index 0: copied keyed it leaves the 9 of the page, copied opaque it
    // writes 0.
    EXPECT_EQ(display.view(0).at(0, 0), 9) << "the new surface is copied keyed";
    display.clearColourKeyFlag(reused);
    display.blitToBack(Point{0, 0}, reused, Rect{0, 0, 4, 3});
    EXPECT_EQ(display.view(0).at(0, 0), 0) << "copied opaque once the flag is cleared";
}

TEST_F(Display, ALossRestoresBlanksBothPagesAndTriesAgain) {
    GameDisplay display;
    const SurfaceHandle sprite = MakeSprite(display);
    Fill(display, 0, 4);
    const int presented = window.framesPresented();
    // Set only after the sprite and the page are filled, so the loss falls on the copy: the first
    // ask reports it, the surfaces are restored, the hook runs and the next ask lets the copy
    // through.
    window.lossesLeft = 1;
    EXPECT_TRUE(display.blitToBack(Point{0, 0}, sprite, Rect{0, 0, 4, 3}));
    EXPECT_EQ(window.framesPresented(), presented + 1) << "the hook flips blank pages";
    // (300, 300) lies far outside the 4 x 3 sprite and held 4 before, so only the blanking can
    // have made it 0.
    EXPECT_EQ(window.lastPage()[300 * PageWidth + 300], 0);
    EXPECT_EQ(display.view(0).at(300, 300), 0);
    EXPECT_EQ(display.view(0).at(2, 2), 22) << "the copy is made once the surfaces are back";
}

TEST_F(Display, GivesUpAfterHundredLossesInARow) {
    CountingDisplay display;
    // Called before any surface exists; the count must still be 0 here, or the exact total further
    // down would be off.
    display.restoreAllSurfaces();
    EXPECT_EQ(display.restores, 0) << "no surfaces, no hook";
    const SurfaceHandle sprite = MakeSprite(display);
    window.lossesLeft = 1000;
    // Drops the asks made while the sprite was built, so only those of the copy are counted.
    window.asked = 0;
    EXPECT_FALSE(display.blitToBack(Point{0, 0}, sprite, Rect{0, 0, 4, 3}));
    EXPECT_EQ(window.asked, MaxSurfaceLosses);
    EXPECT_EQ(display.restores, MaxSurfaceLosses);
    // Replaces what is left of the 1000. After 99 losses the next ask is answered false, which is
    // still within the limit.
    window.lossesLeft = 99;
    EXPECT_TRUE(display.flip()) << "the hundredth try gets through";
}

TEST_F(Display, LossesInsideTheHookDoNotNestWithoutEnd) {
    GameDisplay display;
    const SurfaceHandle sprite = MakeSprite(display);
    // Far more losses than the tries can use up, so the end must come from the limits in the
    // display and not from the window running out.
    window.lossesLeft = 1 << 30;
    window.asked = 0;
    EXPECT_FALSE(display.blitToBack(Point{0, 0}, sprite, Rect{0, 0, 4, 3}));
    // Each of the hundred tries runs the hook once; the hook's three calls give up on their own.
    EXPECT_EQ(window.asked, MaxSurfaceLosses * (1 + 3 * MaxSurfaceLosses));
}

TEST_F(Display, FlipShowsTheBackPageThroughTheInstalledPalette) {
    GameDisplay display;
    BitmapFixture fixture;
    const std::vector<uint8_t> bytes = fixture.bytes();
    const DibImage image(bytes.data(), bytes.size());
    ASSERT_TRUE(display.setPaletteFromImage(image));
    Fill(display, 0, 200);
    ASSERT_TRUE(display.flip());
    const Rgb shown = window.shownColour(5, 5);
    // The picture's colour table gives index 200 three different channel values, so swapped
    // channels would be noticed.
    EXPECT_EQ(shown.red, 200);
    EXPECT_EQ(shown.green, 55);
    EXPECT_EQ(shown.blue, 100);
    // The page itself keeps the index; the palette matters only for the colour shown.
    EXPECT_EQ(display.frontPage().at(5, 5), 200);

    display.storePalette(image, GamePaletteSlot);
    display.captureSystemPalette(SystemPaletteSlot);
    display.storePalette(image, 3);   // no such slot: nothing happens
    EXPECT_EQ(display.storedPalette(SystemPaletteSlot)[200].green, 200) << "dialogs get a grey ramp";
    display.applyStoredPalette(SystemPaletteSlot);
    EXPECT_EQ(display.installedPalette()[200].blue, 200);
    // Applying slot 0 leaves the grey palette installed. Blue tells the two apart at index 200:
    // 200 in the grey ramp, 100 in the picture's table.
    display.applyStoredPalette(0);
    EXPECT_EQ(display.installedPalette()[200].blue, 200);
    display.applyStoredPalette(GamePaletteSlot);
    EXPECT_EQ(display.installedPalette()[200].blue, 100);

    ASSERT_TRUE(display.flipToGdi());
    // The front page showed 200 and the back page was filled with it, so both zeros come from
    // flipToGdi.
    EXPECT_EQ(display.frontPage().at(5, 5), 0);
    EXPECT_EQ(display.view(0).at(5, 5), 0);
}

TEST(DisplayWithoutWindow, IsNotReadyAndRefusesEverything) {
    // This test runs without the Display fixture, so it clears the global itself before the
    // display is built.
    gameWindow = nullptr;
    GameDisplay display;
    EXPECT_FALSE(display.isReady());
    EXPECT_EQ(display.createSurface(4, 4), 0u);
    EXPECT_FALSE(display.clearSurface(0));
    EXPECT_FALSE(display.flip());
}

}   // namespace
