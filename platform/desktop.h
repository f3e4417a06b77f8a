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

// The usable area of the display `displayIndex` (less the desktop's panels),
// or the whole display where SDL cannot tell.
SDL_Rect UsableBounds(int displayIndex);

// What the desktop draws around a window: its title bar and borders, in pixels.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};
struct WindowPlace {
    SDL_Rect bounds;   // the window's own area, as SDL places and sizes a window
    int scale;         // the whole scale of the page there (where the picture is not filled)
};
// A window in `usable` whose frame stays inside it too: the page at the scale
// asked, or the largest whole scale that fits where the one asked does not; at
// WindowScale with 0, or the picture that fills the area with FillScale or
// where no whole scale fills it well; centred.
WindowPlace PlaceWindow(SDL_Rect usable, int requestedScale, WindowFrame frame);
