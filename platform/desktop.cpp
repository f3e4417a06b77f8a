#include "platform/desktop.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "pages/page_fill.h"
#include "platform/window.h"

bool HasDesktop() {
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
    if (requested > 0) return requested;
    return std::max(1, std::min(usableWidth / PageWidth, usableHeight / PageHeight));
}

SDL_Rect WindowBounds(int displayIndex, int requestedScale) {
    SDL_Rect usable{0, 0, PageWidth, PageHeight};
    if (SDL_GetDisplayUsableBounds(std::max(displayIndex, 0), &usable) != 0)
        SDL_GetDisplayBounds(std::max(displayIndex, 0), &usable);
    const PagePicture picture = PictureFor(requestedScale, usable.w, usable.h);
    const int scale = WindowScale(requestedScale, usable.w, usable.h);
    const bool whole = requestedScale > 0 || picture.eighths % 8 == 0;
    const int width = whole ? PageWidth * scale : picture.width, height = whole ? PageHeight * scale : picture.height;
    // A window larger than the desktop keeps its top left corner, and so its title bar, in view.
    return SDL_Rect{usable.x + std::max(0, (usable.w - width) / 2), usable.y + std::max(0, (usable.h - height) / 2),
                    width, height};
}
