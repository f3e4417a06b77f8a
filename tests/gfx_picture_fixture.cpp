/*
 * Computes test pictures from pixel formulas, writes them as bitmap files and starts the display
 * on a headless window. The same formulas serve the tests as expected values, so both sides change
 * together. The files must exist before StartDisplay runs, and its result is kept in started for
 * the tests to check.
 */
#include <gtest/gtest.h>

#include "tests/gfx_picture_fixture.h"

#include <string>

#include "gfx/dib_image.h"
#include "screens/picture_assets.h"
#include "tests/gfx_bitmap_fixture.h"

namespace {
// The 1 + keeps index 0 for the diagonals alone: with seed 0, (1, 0) gives 1 + 3 = 4.
uint8_t Patterned(int x, int y, int seed) { return (x + y) % 5 == 0 ? 0 : uint8_t(1 + (x * 3 + y * 7 + seed) % 250); }
}   // namespace

uint8_t PictureFixture::MenuPixel(int x, int y) { return Patterned(x, y, 11); }
uint8_t PictureFixture::SheetPixel(int x, int y) { return Patterned(x, y, 0); }
uint8_t PictureFixture::LevelPixel(int picture, int x, int y) { return uint8_t(1 + (x + 5 * y + 41 * picture) % 250); }

PictureFixture::PictureFixture() {
    gameWindow = &window;
    BitmapFixture menu;
    menu.width = MenuPictureWidth;
    menu.height = MenuPictureHeight;
    menu.pixel = MenuPixel;
    menu.write("zorvex.p02");
    BitmapFixture sheet = menu;
    sheet.width = SheetPictureWidth;
    sheet.pixel = SheetPixel;
    sheet.write("zorvex.p20");
    for (int n = 0; n < LevelPictureCount; ++n) {
        BitmapFixture level;
        level.width = LevelPictureWidth;
        level.height = LevelPictureHeight;
        level.pixel = [n](int x, int y) { return LevelPixel(n, x, y); };
        level.write("zorvex.p" + std::to_string(14 + n));
    }
    started = StartDisplay();
}

PictureFixture::~PictureFixture() {
    // The display goes first, while its window is still set.
    displayDevice.reset();
    menuImage.reset();
    sheetImage.reset();
    gameWindow = nullptr;
}
