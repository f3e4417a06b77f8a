/*
 * Decides whether there is a desktop, which keys belong to it, and where the window goes.
 * PlaceWindow takes the usable area, subtracts the frame, asks PictureFor for a size and centres
 * the result.
 */
#include "platform/desktop.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "pages/page_fill.h"
#include "platform/window.h"

bool HasDesktop() {
    // A driver named in the environment counts as a desktop, even an offscreen one; otherwise the
    // running driver decides, and none running means no desktop.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

bool IsSystemKeyPress(const SDL_Keysym& key) {
    return key.sym == SDLK_LALT || key.sym == SDLK_RALT || key.sym == SDLK_F10 || (key.mod & KMOD_ALT) != 0;
}

bool IsFullScreenKey(const SDL_Keysym& key) {
    return key.sym == SDLK_F11 || ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
}

int WindowScale(int requested, int usableWidth, int usableHeight) {
    // A requested scale is returned even when it does not fit; PlaceWindow does the capping.
    if (requested > 0) return requested;
    return std::max(1, std::min(usableWidth / PageWidth, usableHeight / PageHeight));
}

SDL_Rect UsableBounds(int displayIndex) {
    SDL_Rect usable{0, 0, PageWidth, PageHeight};
    // A negative index means the first display. The whole display stands in when its usable area
    // cannot be had.
    if (SDL_GetDisplayUsableBounds(std::max(displayIndex, 0), &usable) != 0)
        SDL_GetDisplayBounds(std::max(displayIndex, 0), &usable);
    return usable;
}

WindowPlace PlaceWindow(SDL_Rect usable, int requestedScale, WindowFrame frame) {
    // What the window's own area may take: the usable area less the frame the desktop draws around it.
    const SDL_Rect inside{usable.x + frame.left, usable.y + frame.top, std::max(0, usable.w - frame.left - frame.right),
                          std::max(0, usable.h - frame.top - frame.bottom)};
    const PagePicture picture = PictureFor(requestedScale, inside.w, inside.h);
    const int fitting = WindowScale(0, inside.w, inside.h);
    const int scale = requestedScale > 0 ? std::min(requestedScale, fitting) : fitting;
    // With no scale asked for, 1366 x 768 and no frame, the picture has 12 eighths, so the window
    // is 960 x 720 at 203,24, while `scale` is still reported as 1.
    const bool whole = requestedScale > 0 || picture.eighths % 8 == 0;
    const int width = whole ? PageWidth * scale : picture.width, height = whole ? PageHeight * scale : picture.height;
    // Where not even the page fits, the top left corner, and so the title bar, stays in view.
    return WindowPlace{SDL_Rect{inside.x + std::max(0, (inside.w - width) / 2),
                                inside.y + std::max(0, (inside.h - height) / 2), width, height},
                       scale};
}
