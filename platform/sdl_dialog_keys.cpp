/*
 * Turns SDL key events and controller buttons into the key presses a dialog works with. A keyboard
 * event always yields a press, while a pad button yields one only if a dialog has a use for it.
 */
#include "platform/sdl_dialog_keys.h"

#include "platform/keys.h"

namespace {
int DialogKeyFromSdl(SDL_Keycode key) {
    // Counts from the letter's place after a, so SDLK_c becomes VkA + 2; this needs both sets of
    // codes to run in alphabetical order without gaps.
    if (key >= SDLK_a && key <= SDLK_z) return VkA + static_cast<int>(key - SDLK_a);
    switch (key) {
    case SDLK_TAB: return VkTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VkReturn;
    case SDLK_ESCAPE: return VkEscape;
    case SDLK_SPACE: return VkSpace;
    case SDLK_F4: return VkF4;
    case SDLK_UP: return VkUp;
    case SDLK_DOWN: return VkDown;
    case SDLK_LEFT: return VkLeft;
    case SDLK_RIGHT: return VkRight;
    case SDLK_HOME: return VkHome;
    case SDLK_END: return VkEnd;
    case SDLK_PAGEUP: return VkPageUp;
    case SDLK_PAGEDOWN: return VkPageDown;
    default: return VkOther;
    }
}
}   // namespace

DialogKeyPress DialogKeyPressFromSdl(const SDL_KeyboardEvent& event) {
    const Uint16 mod = event.keysym.mod;
    return DialogKeyPress{DialogKeyFromSdl(event.keysym.sym), (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0,
                          event.repeat != 0};
}

// Writes to `key` only for a button it knows, and never clears a flag, so the caller passes in a
// fresh one.
bool DialogKeyPressFromPad(int button, DialogKeyPress& key) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: key.key = VkReturn; return true;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: key.key = VkEscape; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: key.key = VkUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key.key = VkDown; return true;
    // Shift+Tab, the step back to the previous control.
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key.key = VkTab, key.shift = true; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key.key = VkTab; return true;
    default: return false;
    }
}
