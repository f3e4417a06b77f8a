/*
 * Checks two decisions about the desktop by tables: which key presses belong to the system, and
 * how large the window is drawn. Both are plain calls on values, so no window is opened here.
 */
#include <gtest/gtest.h>

#include "platform/desktop.h"

namespace {

TEST(SystemKeys, AltF10AndKeysWithAltBelongToTheDesktop) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        bool system;
    };
    // Alt and F10 count by the key itself, even with no modifier set, while Tab, P or F4 count
    // only because Alt is held.
    const Case cases[] = {
        {SDLK_LALT, KMOD_NONE, true},
        {SDLK_RALT, KMOD_NONE, true},
        {SDLK_LALT, KMOD_LALT, true},
        {SDLK_F10, KMOD_NONE, true},
        {SDLK_F10, KMOD_LSHIFT, true},
        {SDLK_TAB, KMOD_LALT, true},
        {SDLK_p, KMOD_RALT, true},
        {SDLK_LEFT, KMOD_LALT, true},
        {SDLK_F4, KMOD_ALT, true},
        // Shift and Ctrl are ordinary keys and still resume a pause.
        {SDLK_LSHIFT, KMOD_NONE, false},
        {SDLK_LCTRL, KMOD_LCTRL, false},
        {SDLK_p, KMOD_LCTRL, false},
        {SDLK_LEFT, KMOD_LSHIFT, false},
        {SDLK_F12, KMOD_NONE, false},
        {SDLK_ESCAPE, KMOD_NUM, false},
    };
    for (const Case& c : cases) {
        SDL_Keysym key{};
        key.sym = c.key;
        key.mod = c.mod;
        EXPECT_EQ(IsSystemKeyPress(key), c.system) << SDL_GetKeyName(c.key) << " with modifiers " << c.mod;
    }
}

TEST(WindowScale, TheLargestWholeScaleThatFitsUnlessOneIsAsked) {
    struct Case {
        int requested, width, height, scale;
    };
    // The page is 640x480, so 1920x1050 gives min(3, 2) = 2, and a width of 1279 falls one short
    // of 2x. A screen smaller than the page still gets 1. A requested 3 is kept on 1920x1080,
    // although 1440 rows do not fit.
    const Case cases[] = {
        {0, 1920, 1080, 2}, {0, 1920, 1050, 2}, {0, 1280, 1024, 2}, {0, 1279, 1024, 1},
        {0, 2560, 1440, 3}, {0, 3840, 2160, 4}, {0, 1024, 768, 1},  {0, 800, 600, 1},
        {0, 320, 200, 1},   {0, 0, 0, 1},       {3, 1920, 1080, 3}, {1, 3840, 2160, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowScale(c.requested, c.width, c.height), c.scale)
            << "asked " << c.requested << " on " << c.width << " x " << c.height;
}

}   // namespace
