#pragma once
#include <cstdint>

#include "doubles/headless_window.h"
#include "gfx/display_device.h"
#include "tests/scratch_directory.h"

// Hand-made picture files in a scratch play directory and a started display on a
// headless window. Every pixel of the fixtures is a known function of its place,
// so a test can say what any copy must show.
class PictureFixture {
public:
    PictureFixture();   // writes the files and runs StartDisplay
    ~PictureFixture();

    // Pixels of the fixture pictures, (x, y) from the top left. The menu and the
    // sheet hold index 0 on every fifth diagonal, so keyed copies show through.
    static uint8_t MenuPixel(int x, int y);
    static uint8_t SheetPixel(int x, int y);
    static uint8_t LevelPixel(int picture, int x, int y);

    HeadlessWindow window;
    bool started = false;

private:
    ScratchDirectory play_{false};
};

// Expects the w x h area at (x, y) of `view` to hold expected(i, j) at (x + i, y + j).
template <typename Expected>
void ExpectArea(const SurfaceView& view, int x, int y, int w, int h, Expected expected, const char* what) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (view.at(x + i, y + j) != expected(i, j)) {
                ADD_FAILURE() << what << ": pixel (" << x + i << ", " << y + j << ") is " << int(view.at(x + i, y + j))
                              << ", expected " << int(expected(i, j));
                return;
            }
}
