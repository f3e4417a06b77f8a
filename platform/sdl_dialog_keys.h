#pragma once
#include <SDL.h>

#include "platform/dialog_keys.h"

// A key pressed in a dialog as the game's key code: the letters, and the keys
// that walk, choose and press (keypad Enter is Enter); VkOther for the rest.
DialogKeyPress DialogKeyPressFromSdl(const SDL_KeyboardEvent& event);

// A game controller in a dialog: A confirms, B and Back cancel, the d-pad
// walks the controls sideways and moves in lists up and down. False for the
// other buttons.
bool DialogKeyPressFromPad(int button, DialogKeyPress& key);
