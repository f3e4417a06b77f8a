#include "platform/sdl_window.h"

#include <cstdio>
#include <string>
#include <utility>

#include "pages/page_conversion.h"
#include "platform/desktop.h"
#include "platform/held_back_errors.h"
#include "platform/keys.h"
#include "platform/printable_text.h"
#include "platform/screenshot.h"
#include "resources/builtin_pictures.h"

namespace {
// Without a desktop the game says so in a line of its own (error_), not in the drivers'.
bool StartVideo() {
    const HeldBackErrors quiet;
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

// False while the desktop has drawn no frame around the window (or draws none).
bool MeasureFrame(SDL_Window* window, WindowFrame& frame) {
    return SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
           frame.top + frame.left + frame.bottom + frame.right > 0;
}

void SetWindowIcon(SDL_Window* window) {
    const BuiltinPicture* icon = FindBuiltinPicture(102);
    if (!icon) return;
    SDL_Surface* surface = SDL_LoadBMP_RW(SDL_RWFromConstMem(icon->bytes, static_cast<int>(icon->size)), 1);
    if (!surface) return;
    SDL_SetColorKey(surface, SDL_TRUE, 0);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}
}   // namespace

int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_KP_2: return VkNumpad2;
    case SDL_SCANCODE_KP_4: return VkNumpad4;
    case SDL_SCANCODE_KP_6: return VkNumpad6;
    case SDL_SCANCODE_KP_8: return VkNumpad8;
    default: break;
    }
    switch (key) {
    case SDLK_PAUSE: return VkPause;
    case SDLK_ESCAPE: return VkEscape;
    case SDLK_LEFT: return VkLeft;
    case SDLK_UP: return VkUp;
    case SDLK_RIGHT: return VkRight;
    case SDLK_DOWN: return VkDown;
    case SDLK_1: return Vk1;
    case SDLK_2: return Vk2;
    case SDLK_3: return Vk3;
    case SDLK_4: return Vk4;
    case SDLK_5: return Vk5;
    case SDLK_m: return VkM;
    case SDLK_p: return VkP;
    case SDLK_s: return VkS;
    case SDLK_y: return VkY;
    case SDLK_F1: return VkF1;
    case SDLK_F2: return VkF2;
    case SDLK_F3: return VkF3;
    case SDLK_F4: return VkF4;
    case SDLK_F5: return VkF5;
    case SDLK_F12: return VkF12;
    default: return VkOther;
    }
}

SdlWindow::SdlWindow(WindowPlacement placement)
    : presenter_(placement.scale),
      fullScreen_(placement.fullScreen),
      windowScale_(placement.scale),
      scaleNamedBy_(std::move(placement.scaleNamedBy)) {
    if (!StartVideo()) {
        error_ = SDL_GetError();
        return;
    }
    if (!HasDesktop()) {
        error_ = "there is no desktop to show the game on (no X11 or Wayland display could be reached)";
        return;
    }
    gamepads_ = std::make_unique<GamepadInput>();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");   // the dialogs' pictures grow crisp
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The window surface goes straight to the display; left to itself SDL
    // would back it with an OpenGL texture, which on a machine without a GPU
    // means software GL drawing the whole window every frame. The variable
    // of the same name, set by the player, still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Placed again once the window has a frame to measure.
    const SDL_Rect bounds = PlaceWindow(UsableBounds(0), windowScale_, WindowFrame{}).bounds;
    window_ = SDL_CreateWindow("Zorvex", bounds.x, bounds.y, bounds.w, bounds.h,
                               SDL_WINDOW_RESIZABLE | (fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, PageWidth, PageHeight);
    if (fullScreen_) {
        SDL_Rect screen{0, 0, PageWidth, PageHeight};
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen);
        const int fitting = WindowScale(0, screen.w, screen.h);
        if (windowScale_ > fitting) sayScaleReduced(fitting, "the screen");
    } else {
        placeWindow();
    }
    SetWindowIcon(window_);
    if (!makeRenderer()) {
        error_ = SDL_GetError();
        return;
    }
    SDL_ShowCursor(SDL_DISABLE);
    clock_.restart();
}

// The dialogs' renderer draws in software on the window surface, or, when SDL
// backs that surface with a renderer of its own, with that one.
bool SdlWindow::makeRenderer() {
    if (!SDL_GetWindowSurface(window_)) return false;
    renderer_ = SDL_GetRenderer(window_);
    if (renderer_) return true;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ownsRenderer_ = renderer_ != nullptr;
    return ownsRenderer_;
}

SdlWindow::~SdlWindow() {
    if (renderer_ && ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    gamepads_.reset();
    SDL_Quit();
}

void SdlWindow::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    events_.push_back(Event{EventActivate, VkNone, active});
}

void SdlWindow::toggleFullScreen() {
    fullScreen_ = !fullScreen_;
    if (fullScreen_) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        placeWindow();
    }
}

// Sizes and centres the window on its display's usable area, its frame included.
void SdlWindow::placeWindow() {
    WindowFrame frame;
    const bool framed = MeasureFrame(window_, frame);
    framePending_ = !framed;
    const WindowPlace place = PlaceWindow(UsableBounds(SDL_GetWindowDisplayIndex(window_)), windowScale_, frame);
    if (place.scale < windowScale_ && framed) sayScaleReduced(place.scale, "the desktop with the window's frame");
    SDL_SetWindowSize(window_, place.bounds.w, place.bounds.h);
    SDL_SetWindowPosition(window_, place.bounds.x, place.bounds.y);
}

void SdlWindow::sayScaleReduced(int scale, const char* onWhat) {
    if (std::exchange(scaleReductionSaid_, true)) return;
    const std::string asked = scaleNamedBy_.empty()
                                  ? "--scale " + std::to_string(windowScale_)
                                  : QuotedForMessage(scaleNamedBy_) + ": scale " + std::to_string(windowScale_);
    std::fprintf(stderr, "zorvex: %s does not fit on %s; the page is shown at scale %d\n", asked.c_str(), onWhat,
                 scale);
}

void SdlWindow::translate(const SDL_Event& sdlEvent) {
    if (gamepads_ && gamepads_->translate(sdlEvent, events_)) return;
    switch (sdlEvent.type) {
    case SDL_QUIT: events_.push_back(Event{EventClose, VkNone, false}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keysym& sym = sdlEvent.key.keysym;
        const bool down = sdlEvent.type == SDL_KEYDOWN;
        if (IsFullScreenKey(sym)) {
            if (down && !sdlEvent.key.repeat) toggleFullScreen();
            break;
        }
        // PrintScreen belongs to the window, as Alt does: it saves the page and never plays.
        if (sym.sym == SDLK_PRINTSCREEN) {
            if (down && !sdlEvent.key.repeat) screenshotAsked_ = true;
            break;
        }
        // A release always passes: it only lets go of a steering key held before Alt went down.
        if (down && IsSystemKeyPress(sym)) break;
        events_.push_back(Event{down ? EventKeyDown : EventKeyUp, VirtualKeyFromSdl(sym.sym, sym.scancode), false});
        break;
    }
    case SDL_WINDOWEVENT:
        watchWindow(sdlEvent.window.event);
        if (WindowFrame frame; framePending_ && !fullScreen_ && MeasureFrame(window_, frame)) placeWindow();
        switch (sdlEvent.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
        default: break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: surfacesLost_ = true; break;
    default: break;
    }
}

// What the window showed is gone or moved: the next page is drawn whole.
void SdlWindow::watchWindow(Uint8 windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: presenter_.redrawAll(); break;
    default: break;
    }
}

bool SdlWindow::hasEvent() {
    SDL_Event sdlEvent;
    while (events_.empty() && SDL_PollEvent(&sdlEvent)) translate(sdlEvent);
    return !events_.empty();
}

bool SdlWindow::takeEvent(Event& event) {
    if (!hasEvent()) return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

void SdlWindow::waitForEvent() {
    SDL_Event sdlEvent;
    while (events_.empty() && SDL_WaitEvent(&sdlEvent)) translate(sdlEvent);
    // Frames start again on a fresh clock rather than racing to make up the sleep.
    clock_.restart();
}

void SdlWindow::idle() {
    // A few wakes a second still see a close asked for by a signal soon enough.
    constexpr int LongestIdleMs = 250;
    SDL_Event sdlEvent;
    if (events_.empty() && SDL_WaitEventTimeout(&sdlEvent, LongestIdleMs)) translate(sdlEvent);
    clock_.restart();
}

bool SdlWindow::present(const uint8_t* page, const Rgb* palette) {
    if (screenshotAsked_) {
        screenshotAsked_ = false;
        SaveScreenshot(page, palette);
    }
    const bool shown = showPage(page, palette);
    clock_.waitForTick();
    return shown;
}

// Draws what changed on the window surface and sends only those rectangles.
bool SdlWindow::showPage(const uint8_t* page, const Rgb* palette) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const bool limited = limited_;
    limited_ = false;
    if (!surface || !presenter_.draw(surface, page, palette, changed_, limited ? &limit_ : nullptr)) return false;
    if (changed_.empty()) return true;
    return SDL_UpdateWindowSurfaceRects(window_, changed_.data(), static_cast<int>(changed_.size())) == 0;
}

bool SdlWindow::takeSurfaceLoss() {
    const bool lost = surfacesLost_;
    surfacesLost_ = false;
    return lost;
}

PagePicture SdlWindow::pagePicture() const {
    int width = PageWidth, height = PageHeight;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return presenter_.pictureFor(width, height);
}
