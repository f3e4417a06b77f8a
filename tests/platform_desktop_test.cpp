#include <gtest/gtest.h>

#include "platform/desktop.h"

namespace {

TEST(SystemKeys, AltF10AndKeysWithAltBelongToTheDesktopAndAltEnterOrF11SwitchFullScreen) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        bool system, fullScreen;
    };
    const Case cases[] = {
        {SDLK_LALT, KMOD_NONE, true, false},
        {SDLK_RALT, KMOD_NONE, true, false},
        {SDLK_LALT, KMOD_LALT, true, false},
        {SDLK_F10, KMOD_NONE, true, false},
        {SDLK_F10, KMOD_LSHIFT, true, false},
        {SDLK_TAB, KMOD_LALT, true, false},
        {SDLK_p, KMOD_RALT, true, false},
        {SDLK_LEFT, KMOD_LALT, true, false},
        {SDLK_F4, KMOD_ALT, true, false},
        {SDLK_RETURN, KMOD_LALT, true, true},
        {SDLK_KP_ENTER, KMOD_RALT, true, true},
        {SDLK_F11, KMOD_NONE, false, true},
        // Shift and Ctrl are ordinary keys and still resume a pause.
        {SDLK_LSHIFT, KMOD_NONE, false, false},
        {SDLK_LCTRL, KMOD_LCTRL, false, false},
        {SDLK_p, KMOD_LCTRL, false, false},
        {SDLK_LEFT, KMOD_LSHIFT, false, false},
        {SDLK_F12, KMOD_NONE, false, false},
        {SDLK_ESCAPE, KMOD_NUM, false, false},
        {SDLK_RETURN, KMOD_NONE, false, false},
    };
    for (const Case& c : cases) {
        SDL_Keysym key{};
        key.sym = c.key;
        key.mod = c.mod;
        EXPECT_EQ(IsSystemKeyPress(key), c.system) << SDL_GetKeyName(c.key) << " with modifiers " << c.mod;
        EXPECT_EQ(IsFullScreenKey(key), c.fullScreen) << SDL_GetKeyName(c.key) << " with modifiers " << c.mod;
    }
}

TEST(WindowScale, TheLargestWholeScaleThatFitsUnlessOneIsAsked) {
    struct Case {
        int requested, width, height, scale;
    };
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
