// The display's record of what it drew, against a window that compares the
// whole page: the window shows the same pixels frame after frame, sends no
// more, and a frame that draws nothing sends nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "gfx/dib_image.h"
#include "gfx/display_device.h"
#include "platform/surface_presenter.h"
#include "tests/gfx_bitmap_fixture.h"

namespace {

// Lets unique_ptr hand the surface back to SDL, which has to free what it created.
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;
Surface WindowSurface() { return Surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 1024, 32, SDL_PIXELFORMAT_RGB888)); }

// Sums the areas of the rectangles sent; where two overlap, the shared pixels count twice.
long Pixels(const std::vector<SDL_Rect>& rects) {
    long pixels = 0;
    for (const SDL_Rect& r : rects) pixels += long(r.w) * r.h;
    return pixels;
}

// Shows each page twice: once told where it can differ, once comparing everything.
class TwinWindow : public Window {
public:
    // There is never an event to deliver, and waiting returns at once, since these tests only look
    // at what is presented.
    bool hasEvent() override { return false; }
    bool takeEvent(Event&) override { return false; }
    void waitForEvent() override {}
    bool takeSurfaceLoss() override { return false; }
    // Keeps a copy of the areas for the next present alone.
    void limitNextPresent(const std::vector<PageArea>& areas) override {
        limit_ = areas;
        limited_ = true;
    }
    bool present(const uint8_t* page, const Rgb* palette) override {
        const bool limited = limited_;
        // The limit is used up here, so a present without a new call to limitNextPresent compares
        // the whole page again.
        limited_ = false;
        std::vector<SDL_Rect> told, compared;
        // A null limit leaves this presenter to find the changes by itself, as the other one does
        // on every frame.
        told_.draw(toldSurface.get(), page, palette, told, limited ? &limit_ : nullptr);
        compared_.draw(comparedSurface.get(), page, palette, compared);
        ++frames;
        if (limited) ++limitedFrames;
        lastToldPixels = Pixels(told);
        toldPixels += lastToldPixels;
        comparedPixels += Pixels(compared);
        // Neither surface is cleared between frames, so a changed pixel outside the told areas
        // keeps its old colour in one of them and shows up here. Both are created alike, with the
        // same pitch, and can be compared as one block of 1024 rows.
        if (std::memcmp(toldSurface->pixels, comparedSurface->pixels, size_t(toldSurface->pitch) * 1024) != 0)
            ++framesThatDiffer;
        return true;
    }

    Surface toldSurface = WindowSurface(), comparedSurface = WindowSurface();
    int frames = 0, limitedFrames = 0, framesThatDiffer = 0;
    long toldPixels = 0, comparedPixels = 0, lastToldPixels = 0;

private:
    // One presenter for each surface, so that what one has shown does not affect the other.
    SurfacePresenter told_, compared_;
    std::vector<PageArea> limit_;
    bool limited_ = false;
};

class DisplayDamage : public testing::Test {
protected:
    void SetUp() override {
        // The display presents through this global, so it is set before the display is created and
        // cleared only once the display is gone.
        gameWindow = &window;
        display = std::make_unique<DisplayDevice>();
        ASSERT_TRUE(display->isReady());
        BitmapFixture sprites;
        sprites.width = 64;
        sprites.height = 64;
        // One pixel in five is 0, the colour key set below, so keyed pieces have holes; the others
        // run from 1 to 250, as (1, 0) gives 1 + 7 = 8.
        sprites.pixel = [](int x, int y) { return uint8_t((x + y) % 5 == 0 ? 0 : 1 + (x * 7 + y * 3) % 250); };
        const std::vector<uint8_t> bytes = sprites.bytes();
        const DibImage image(bytes.data(), bytes.size());
        ASSERT_TRUE(image.isLoaded());
        ASSERT_TRUE(display->setPaletteFromImage(image));
        sheet = display->createSurface(64, 64);
        ASSERT_TRUE(display->loadImage(sheet, Point{0, 0}, image, Rect{0, 0, 64, 64}));
        ASSERT_TRUE(display->setColourKey(sheet, 0, 0));
    }
    void TearDown() override {
        display.reset();
        gameWindow = nullptr;
    }
    // A piece of the sheet somewhere on the back page, keyed or not.
    void DrawPiece(std::mt19937& random) {
        // Sizes run from 1 to 64, and the position leaves room for the size, so a piece never
        // crosses the edge of the page.
        const int w = 1 + int(random() % 64), h = 1 + int(random() % 64);
        const Point at{int(random() % (PageWidth - w + 1)), int(random() % (PageHeight - h + 1))};
        const Rect piece{0, 0, w, h};
        // The last argument of blitOpaque is the surface drawn on, with 0 for the back page;
        // unlike the keyed blit it also copies the pixels of index 0.
        if (random() % 2)
            ASSERT_TRUE(display->blitToBack(at, sheet, piece));
        else
            ASSERT_TRUE(display->blitOpaque(at, sheet, piece, 0));
    }

    TwinWindow window;
    std::unique_ptr<DisplayDevice> display;
    SurfaceHandle sheet = 0;
};

TEST_F(DisplayDamage, ClearedFramesShowTheSamePixelsAndSendNoMoreThanAFullComparison) {
    // A fixed seed draws the same frames on every run, so a failing frame number can be repeated.
    std::mt19937 random(7);
    for (int frame = 0; frame < 300; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        // Like the menu: a blank page, then a few pieces; now and then nothing, or many.
        ASSERT_TRUE(display->clearSurface(0));
        // Frames 0, 25, 50 and so on stay blank, frames such as 40 and 80 get 90 pieces, and the
        // rest get 0 to 11. Frame 200 fits both rules and stays blank.
        const int pieces = frame % 25 == 0 ? 0 : frame % 40 == 0 ? 90 : int(random() % 12);
        for (int piece = 0; piece < pieces; ++piece) DrawPiece(random);
        ASSERT_TRUE(display->flip());
        ASSERT_EQ(window.framesThatDiffer, 0);
    }
    // A few of the 300 frames may go out without a limit; more would mean that the display falls
    // back on full comparisons and the pixel check proves little.
    EXPECT_GT(window.limitedFrames, 290) << "the display knew where the pages differ";
    EXPECT_LE(window.toldPixels, window.comparedPixels);
}

TEST_F(DisplayDamage, AFrameThatDrawsNothingSendsNothingAndADialogOrALossShowsAllAgain) {
    // The same five pieces on both pages: from then on nothing changes.
    for (int page = 0; page < 2; ++page) {
        // Seeding again for each page gives both the same pieces, so flipping between them changes
        // nothing on screen.
        std::mt19937 random(3);
        for (int piece = 0; piece < 5; ++piece) DrawPiece(random);
        ASSERT_TRUE(display->flip());
    }
    // Two flips, so that each of the two pages comes to the front once.
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_TRUE(display->flip());
        EXPECT_EQ(window.lastToldPixels, 0);
    }
    ASSERT_TRUE(display->flipToGdi());
    // The count is taken after flipToGdi, so if the next flip named its areas the number would
    // rise.
    const int limited = window.limitedFrames;
    ASSERT_TRUE(display->flip());
    EXPECT_EQ(window.limitedFrames, limited) << "after a dialog the window compares the whole page";
    // After the restore only the pixels are checked, not whether the display limited the present.
    display->restoreAllSurfaces();
    ASSERT_TRUE(display->flip());
    EXPECT_EQ(window.framesThatDiffer, 0);
}

TEST_F(DisplayDamage, AFrameComposedOnABackgroundCopiesAndSendsOnlyWhatChanged) {
    BitmapFixture picture;
    picture.width = PageWidth;
    picture.height = PageHeight;
    picture.pixel = [](int x, int y) { return uint8_t(1 + (x / 3 + y / 5) % 200); };
    const std::vector<uint8_t> bytes = picture.bytes();
    const DibImage image(bytes.data(), bytes.size());
    const SurfaceHandle background = display->createSurface(PageWidth, PageHeight);
    ASSERT_TRUE(display->loadImage(background, Point{0, 0}, image, Rect{0, 0, PageWidth, PageHeight}));
    std::mt19937 random(11);
    struct Piece {
        Point at;
        Rect source;
    };
    std::vector<Piece> sprites;
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        // Moving sprites for a while, then a pause: nothing moves, nothing changes below.
        const bool paused = frame >= 150;
        if (!paused) {
            if (frame % 3 == 0) {   // a cell of the board changes under the sprites
                // The 40 by 40 piece reaches x 639 and y 479 at most.
                const Point at{int(random() % 600), int(random() % 440)};
                ASSERT_TRUE(display->blitOpaque(at, sheet, Rect{0, 0, 40, 40}, background));
            }
            // The list outlives the frame: a paused frame skips this and draws the sprites of
            // frame 149 again in the same places.
            sprites.clear();
            for (int i = 0; i < 8; ++i) {
                const int w = 1 + int(random() % 64), h = 1 + int(random() % 64);
                sprites.push_back({Point{int(random() % (PageWidth - w + 1)), int(random() % (PageHeight - h + 1))},
                                   Rect{0, 0, w, h}});
            }
        }
        // The full background goes down first on every frame, since it has to cover the sprites
        // that an earlier frame left on this page.
        ASSERT_TRUE(display->blitToBack(Point{0, 0}, background, Rect{0, 0, PageWidth, PageHeight}));
        for (const Piece& piece : sprites) ASSERT_TRUE(display->blitOpaque(piece.at, sheet, piece.source, 0));
        // What the page must hold: the background with the sprites over it.
        std::vector<uint8_t> expected(PageWidth * PageHeight);
        const SurfaceView under = display->view(background), over = display->view(sheet);
        for (int y = 0; y < PageHeight; ++y)
            for (int x = 0; x < PageWidth; ++x) expected[y * PageWidth + x] = under.at(x, y);
        // The pieces are laid in the order they were drawn, so a later one covers an earlier one.
        // Their rectangles start at (0, 0), which makes right and bottom the width and height.
        for (const Piece& piece : sprites)
            for (int y = 0; y < piece.source.bottom; ++y)
                for (int x = 0; x < piece.source.right; ++x)
                    expected[(piece.at.y + y) * PageWidth + piece.at.x + x] = over.at(x, y);
        ASSERT_TRUE(display->flip());
        // After the flip the page just composed is in front. It is compared row by row because its
        // pitch may be larger than its width.
        const SurfaceView shown = display->frontPage();
        for (int y = 0; y < PageHeight; ++y)
            ASSERT_EQ(std::memcmp(&shown.pixels[y * shown.pitch], &expected[y * PageWidth], PageWidth), 0)
                << "row " << y;
        ASSERT_EQ(window.framesThatDiffer, 0);
        // The pause begins at frame 150, and the first three paused frames are let off so that
        // both pages can come to hold the same image.
        if (frame > 152) {
            EXPECT_EQ(window.lastToldPixels, 0) << "a paused frame sends nothing";
        }
    }
    EXPECT_GT(window.limitedFrames, 190);
    EXPECT_LE(window.toldPixels, window.comparedPixels);
}

}   // namespace
