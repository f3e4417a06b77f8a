#pragma once
#include <SDL.h>

// The desktop the game window lives on: whether there is one, which keys
// belong to it, and where a window of the game goes on it.

// False when SDL found no desktop and chose, by itself, a video driver that
// shows nothing (offscreen or dummy); a driver named in SDL_VIDEODRIVER is
// taken as asked. Call after the video subsystem has started.
bool HasDesktop();

// A key press the desktop keeps for itself, as the game's original system did:
// Alt, F10 and any key pressed while Alt is held. These never reach the game's
// key tables.
bool IsSystemKeyPress(const SDL_Keysym& key);

// The keys that switch between full screen and a window: Alt+Enter, as the
// game's original system had it, and F11, as desktops and browsers have it.
bool IsFullScreenKey(const SDL_Keysym& key);

// The whole factor a window scales the 640 x 480 page by on a desktop whose
// usable area is `usableWidth` x `usableHeight`: `requested` when not 0, else
// the largest that fits, and 1 where nothing larger does.
int WindowScale(int requested, int usableWidth, int usableHeight);

// The window's place on the display `displayIndex`: the page at WindowScale of
// its usable area, or the picture that fills that area where the scale asked
// is FillScale, or 0 and no whole scale fills it well; centred there.
SDL_Rect WindowBounds(int displayIndex, int requestedScale);
