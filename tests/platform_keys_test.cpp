/*
 * Runs tables of made-up SDL input through the functions that turn it into the game's own key
 * codes: one for play, one for dialogs, and two for a gamepad's buttons and stick. A table row
 * holds its input beside the expected result, and a loop compares the two, naming the row when it
 * fails. No window or device is opened and no row depends on an earlier one, so rows can be added
 * or moved freely.
 */
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/sdl_dialog_keys.h"
#include "platform/sdl_window.h"

namespace {

// Neither code is enough alone. Letters go by the keycode and the keypad by the scancode:
// SDLK_DOWN is VkDown from the arrow key but VkNumpad2 when it comes with SDL_SCANCODE_KP_2.
TEST(VirtualKeyFromSdl, MapsEveryKeyTheGameUses) {
    struct Case {
        SDL_Keycode key;
        SDL_Scancode scancode;
        int expected;
    };
    const Case cases[] = {
        {SDLK_LEFT, SDL_SCANCODE_LEFT, VkLeft},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, VkRight},
        {SDLK_UP, SDL_SCANCODE_UP, VkUp},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, VkDown},
        {SDLK_1, SDL_SCANCODE_1, Vk1},
        {SDLK_5, SDL_SCANCODE_5, Vk5},
        {SDLK_m, SDL_SCANCODE_M, VkM},
        {SDLK_p, SDL_SCANCODE_P, VkP},
        {SDLK_s, SDL_SCANCODE_S, VkS},
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, VkPause},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, VkEscape},
        {SDLK_F1, SDL_SCANCODE_F1, VkF1},
        {SDLK_F5, SDL_SCANCODE_F5, VkF5},
        {SDLK_F12, SDL_SCANCODE_F12, VkF12},
        // A German keyboard has Y where others have Z: the letter printed on the key counts.
        {SDLK_y, SDL_SCANCODE_Z, VkY},
        {SDLK_z, SDL_SCANCODE_Y, VkOther},
        // The keypad steers with Num Lock on (digits) and off (its arrows).
        {SDLK_KP_2, SDL_SCANCODE_KP_2, VkNumpad2},
        {SDLK_DOWN, SDL_SCANCODE_KP_2, VkNumpad2},
        {SDLK_KP_4, SDL_SCANCODE_KP_4, VkNumpad4},
        {SDLK_LEFT, SDL_SCANCODE_KP_4, VkNumpad4},
        {SDLK_KP_6, SDL_SCANCODE_KP_6, VkNumpad6},
        {SDLK_KP_8, SDL_SCANCODE_KP_8, VkNumpad8},
        {SDLK_a, SDL_SCANCODE_A, VkOther},
        {SDLK_F6, SDL_SCANCODE_F6, VkOther},
        {SDLK_KP_5, SDL_SCANCODE_KP_5, VkOther},
    };
    for (const Case& c : cases) {
        // SDLK_DOWN and SDLK_LEFT each stand in two rows, so the key's name needs the scancode
        // beside it to tell which row failed.
        SCOPED_TRACE(testing::Message() << "key " << SDL_GetKeyName(c.key) << " scancode " << c.scancode);
        EXPECT_EQ(VirtualKeyFromSdl(c.key, c.scancode), c.expected);
    }
}

// In a dialog every letter counts (the buttons' underlined ones), and so do
// the keys that walk, choose and press, with Shift, Alt and a held key told.
TEST(DialogKeyPressFromSdl, MapsTheKeysOfADialog) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        Uint8 repeat;
        // Given in the order key, shift, alt, repeat. A row that stops early leaves the rest at
        // the type's defaults.
        DialogKeyPress expected;
    };
    const Case cases[] = {
        {SDLK_a, KMOD_NONE, 0, {VkA}},
        {SDLK_n, KMOD_NONE, 0, {'N'}},
        {SDLK_z, KMOD_NONE, 0, {VkZ}},
        {SDLK_TAB, KMOD_LSHIFT, 0, {VkTab, true, false}},
        {SDLK_DOWN, KMOD_RALT, 0, {VkDown, false, true}},
        {SDLK_RETURN, KMOD_NONE, 1, {VkReturn, false, false, true}},
        {SDLK_KP_ENTER, KMOD_NONE, 0, {VkReturn}},
        {SDLK_SPACE, KMOD_NONE, 0, {VkSpace}},
        {SDLK_PAGEDOWN, KMOD_NONE, 0, {VkPageDown}},
        {SDLK_HOME, KMOD_NONE, 0, {VkHome}},
        {SDLK_F4, KMOD_NONE, 0, {VkF4}},
        {SDLK_1, KMOD_NONE, 0, {VkOther}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        // Zeroed because just three members are set below. The scancode stays 0, so the dialog
        // mapping has to work from the keycode.
        SDL_KeyboardEvent event{};
        event.keysym.sym = c.key;
        event.keysym.mod = c.mod;
        event.repeat = c.repeat;
        const DialogKeyPress press = DialogKeyPressFromSdl(event);
        EXPECT_EQ(press.key, c.expected.key);
        EXPECT_EQ(press.shift, c.expected.shift);
        EXPECT_EQ(press.alt, c.expected.alt);
        EXPECT_EQ(press.repeat, c.expected.repeat);
    }
}

}   // namespace

namespace {

// A button without a game key gives VkNone, whereas an unmapped keyboard key gives VkOther.
TEST(Gamepad, ButtonsStandForTheGameKeys) {
    struct Case {
        int button;
        int expected;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VkLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VkRight},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, VkUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, VkDown},
        {SDL_CONTROLLER_BUTTON_START, VkP},        {SDL_CONTROLLER_BUTTON_BACK, VkEscape},
        {SDL_CONTROLLER_BUTTON_A, VkPadConfirm},   {SDL_CONTROLLER_BUTTON_X, Vk2},
        {SDL_CONTROLLER_BUTTON_B, VkNone},         {SDL_CONTROLLER_BUTTON_GUIDE, VkNone},
    };
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromPadButton(c.button), c.expected) << "button " << c.button;
}

// The same value can give different leans, depending on the one before: 12000 keeps a lean of 1,
// while even 15000 does not start one from 0. At -12000 a lean of 1 ends in 0, because that is
// past letting go but short of a push the other way.
TEST(Gamepad, StickLeansWithADeadZoneAndHysteresis) {
    struct Case {
        int previous, value, expected;
    };
    const Case cases[] = {
        {0, 0, 0},       {0, 15000, 0},  {0, 16000, 1},    {0, -16000, -1},   // pushing needs a clear lean
        {1, 12000, 1},   {1, 9000, 0},   {-1, -12000, -1}, {-1, -9000, 0},    // letting go needs a clear return
        {1, -16000, -1}, {-1, 16000, 1}, {1, -12000, 0},                      // a flick across the middle
    };
    for (const Case& c : cases)
        EXPECT_EQ(StickLean(c.previous, c.value), c.expected) << "from " << c.previous << " at " << c.value;
}

}   // namespace
