#include "platform/sdl_window.h"

#include <cstdio>

#include "platform/desktop.h"
#include "platform/keys.h"
#include "platform/page_conversion.h"
#include "resources/builtin_pictures.h"

namespace {
constexpr uint64_t TicksPerSecond = 60;
// A clock that falls further behind than this stops catching up and starts afresh.
constexpr uint64_t MaxLagTicks = 6;

void SetWindowIcon(SDL_Window* window) {
    const BuiltinPicture* icon = FindBuiltinPicture(102);
    if (!icon) return;
    SDL_Surface* surface = SDL_LoadBMP_RW(SDL_RWFromConstMem(icon->bytes, static_cast<int>(icon->size)), 1);
    if (!surface) return;
    SDL_SetColorKey(surface, SDL_TRUE, 0);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}
}  // namespace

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
    : fullScreen_(placement.fullScreen), windowScale_(placement.scale) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return;
    }
    if (!HasDesktop()) {
        error_ = "there is no desktop to show the game on (no X11 or Wayland display could be reached)";
        return;
    }
    gamepads_ = std::make_unique<GamepadInput>();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    const SDL_Rect bounds = WindowBounds(0, windowScale_);
    window_ = SDL_CreateWindow("Zorvex", bounds.x, bounds.y, bounds.w, bounds.h,
                               SDL_WINDOW_RESIZABLE | (fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, PageWidth, PageHeight);
    SetWindowIcon(window_);
    // The game keeps its own 60 Hz clock, so the renderer must not wait for the monitor.
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer) {
        error_ = SDL_GetError();
        return;
    }
    SDL_RenderSetLogicalSize(renderer, PageWidth, PageHeight);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, PageWidth,
                                 PageHeight);
    if (!texture_) {
        error_ = SDL_GetError();
        SDL_DestroyRenderer(renderer);
        return;
    }
    renderer_ = renderer;
    SDL_ShowCursor(SDL_DISABLE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    clockStart_ = SDL_GetPerformanceCounter();
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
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
        const SDL_Rect bounds = WindowBounds(SDL_GetWindowDisplayIndex(window_), windowScale_);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    }
}

void SdlWindow::translate(const SDL_Event& sdlEvent) {
    if (gamepads_ && gamepads_->translate(sdlEvent, events_)) return;
    switch (sdlEvent.type) {
    case SDL_QUIT:
        events_.push_back(Event{EventClose, VkNone, false});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keysym& sym = sdlEvent.key.keysym;
        const bool down = sdlEvent.type == SDL_KEYDOWN;
        if ((sym.sym == SDLK_RETURN || sym.sym == SDLK_KP_ENTER) && (sym.mod & KMOD_ALT)) {
            if (down && !sdlEvent.key.repeat) toggleFullScreen();
            break;
        }
        // A release always passes: it only lets go of a steering key held before Alt went down.
        if (down && IsSystemKeyPress(sym)) break;
        events_.push_back(Event{down ? EventKeyDown : EventKeyUp, VirtualKeyFromSdl(sym.sym, sym.scancode), false});
        break;
    }
    case SDL_WINDOWEVENT:
        switch (sdlEvent.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
        default: break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        surfacesLost_ = true;
        break;
    default:
        break;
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
    clockStart_ = SDL_GetPerformanceCounter();
    ticks_ = 0;
}

void SdlWindow::waitForTick() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    ++ticks_;
    const uint64_t deadline = clockStart_ + ticks_ * frequency / TicksPerSecond;
    uint64_t now = SDL_GetPerformanceCounter();
    if (now > deadline + MaxLagTicks * frequency / TicksPerSecond) {
        clockStart_ = now;
        ticks_ = 0;
        return;
    }
    // Sleep most of the way, then yield the last two milliseconds for a precise edge.
    while (now < deadline) {
        const uint64_t remainingMs = (deadline - now) * 1000 / frequency;
        if (remainingMs > 2)
            SDL_Delay(static_cast<Uint32>(remainingMs - 2));
        else
            SDL_Delay(0);
        now = SDL_GetPerformanceCounter();
    }
}

bool SdlWindow::present(const uint8_t* page, const Rgb* palette) {
    void* pixels = nullptr;
    int pitch = 0;
    bool shown = false;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        ConvertPage(page, palette, pixels, pitch);
        SDL_UnlockTexture(texture_);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        shown = true;
    }
    waitForTick();
    return shown;
}

bool SdlWindow::takeSurfaceLoss() {
    const bool lost = surfacesLost_;
    surfacesLost_ = false;
    return lost;
}
