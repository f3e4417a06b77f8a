/*
 * Checks the desktop rules that need no open window: which key presses belong to the system or
 * switch full screen, which whole scale fits an area, and where a window goes once its frame is
 * counted. Each test runs a table through plain function calls, without initialising SDL.
 * WindowScale takes the bare size, while PlaceWindow also allows for the frame and may fill by
 * eighths.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pages/page_fill.h"
#include "platform/desktop.h"

namespace {

TEST(SystemKeys, AltF10AndKeysWithAltBelongToTheDesktopAndAltEnterOrF11SwitchFullScreen) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        bool system, fullScreen;
    };
    // The two answers are independent: Alt with Enter is both a system key and a full-screen
    // switch, F11 only a switch, and Enter alone neither.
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
        // Zeroed first, so the scancode stays 0 and only the key code and modifiers can decide the
        // result.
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
    // One pixel decides at 1279 x 1024, where a width of 1280 no longer fits. The result never
    // drops below 1, even for an empty area, and a requested scale comes back unchanged even when
    // too large, as with 3 on 1920 x 1080.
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

namespace {

TEST(WindowPlace, TheWindowAndItsFrameStayInsideTheUsableAreaCentred) {
    const WindowFrame frame{24, 1, 1, 1};      // a title bar and thin borders
    const WindowFrame titleBar{24, 0, 0, 0};   // a title bar alone
    struct Case {
        const char* what;
        SDL_Rect usable;
        int requested;
        WindowFrame frame;
        SDL_Rect bounds;
        // Whole scale reported with the bounds. It is 1 for filled pictures too, though 1200 x 900
        // is 15 eighths.
        int scale;
    };
    // Bounds are the picture without its frame, but the framed window is what gets centred. On
    // 1920 x 1080 the framed height is 960 + 25 = 985, half the remaining 95 is 47, and the 24 of
    // the title bar make y 71. If the window is larger than the area, its frame starts at the
    // area's corner, so the title bar stays in reach.
    const Case cases[] = {
        {"1920 x 1080, whole scale 2", {0, 0, 1920, 1080}, 0, frame, {320, 71, 1280, 960}, 2},
        {"1280 x 960: 2 would leave no room for the frame", {0, 0, 1280, 960}, 0, frame, {40, 41, 1200, 900}, 1},
        {"1600 x 900: the filled picture below the title bar", {0, 0, 1600, 900}, 0, frame, {240, 41, 1120, 840}, 1},
        {"--scale 3 on 1280 x 1024 is reduced to 2", {0, 0, 1280, 1024}, 3, titleBar, {0, 44, 1280, 960}, 2},
        {"--scale 16 on 1280 x 1024 is reduced to 2", {0, 0, 1280, 1024}, 16, titleBar, {0, 44, 1280, 960}, 2},
        {"--scale 2 on 1280 x 1024 with borders is reduced to 1",
         {0, 0, 1280, 1024},
         2,
         frame,
         {320, 283, 640, 480},
         1},
        {"--scale fill below the title bar", {0, 0, 1366, 768}, FillScale, frame, {203, 35, 960, 720}, 1},
        {"a panel at the top", {0, 30, 1920, 1050}, 1, frame, {640, 326, 640, 480}, 1},
        {"no frame known", {0, 0, 1280, 960}, 0, WindowFrame{}, {0, 0, 1280, 960}, 2},
        {"smaller than the page: its corner stays in view", {0, 0, 600, 400}, 0, frame, {1, 24, 640, 480}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowPlace place = PlaceWindow(c.usable, c.requested, c.frame);
        EXPECT_EQ(place.scale, c.scale);
        // Compared as vectors because SDL_Rect has no equality operator, and a failure then prints
        // all four numbers.
        EXPECT_EQ((std::vector<int>{place.bounds.x, place.bounds.y, place.bounds.w, place.bounds.h}),
                  (std::vector<int>{c.bounds.x, c.bounds.y, c.bounds.w, c.bounds.h}));
    }
}

}   // namespace
