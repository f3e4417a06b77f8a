#pragma once
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl_gamepad.h"
#include "platform/surface_presenter.h"
#include "platform/tick_clock.h"
#include "platform/window.h"

// The game's key code for an SDL key: letters by the letter printed on the key,
// the keypad's 2/4/6/8 by position whatever Num Lock says; VkOther for keys the
// game does not use.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode);

// How the window starts: full screen, or a window of the page at a whole
// scale; and how the page is scaled (0: the largest whole scale that fits, or
// the picture that fills the screen where none fills it well; FillScale: that
// picture always).
struct WindowPlacement {
    bool fullScreen = true;
    int scale = 0;
    std::string scaleNamedBy;   // the settings file's "FILE:LINE" that asked for the scale; "" for --scale
};

// The real window: desktop full-screen (Alt+Enter toggles a resizable window),
// the 640 x 480 page scaled by the largest whole factor that fits or filling
// the screen, centred on black; a window with its frame never larger than
// the desktop's usable area (a scale asked that does not fit is reduced, with
// one line on stderr), and a steady 60 Hz clock of its own whatever the monitor's rate.
// Pages go to the window's own surface, only what changed on them, with no
// GPU in between unless the player asks SDL for one
// (SDL_FRAMEBUFFER_ACCELERATION=1).
class SdlWindow : public Window {
public:
    explicit SdlWindow(WindowPlacement placement = {});
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False when SDL, the window, its surface or the dialogs' renderer could
    // not be made; `error` says why.
    bool isOpen() const { return renderer_ != nullptr; }
    const char* error() const { return error_; }

    bool hasEvent() override;
    bool takeEvent(Event& event) override;
    void waitForEvent() override;
    void idle() override;
    bool present(const uint8_t* page, const Rgb* palette) override;
    void limitNextPresent(const std::vector<PageArea>& areas) override {
        limit_ = areas;
        limited_ = true;
    }
    bool takeSurfaceLoss() override;

    SDL_Window* sdlWindow() const { return window_; }
    // The renderer the dialogs draw with; it draws on the window's surface.
    SDL_Renderer* renderer() const { return renderer_; }
    void toggleFullScreen();
    // Waits for the next tick of the 60 Hz clock; resynchronises after a stall.
    void waitForTick() { clock_.waitForTick(); }
    // Where the page's picture lies on the window as it is now.
    PagePicture pagePicture() const;
    // The next page is drawn whole: something else drew on the window.
    void redrawNextPage() { presenter_.redrawAll(); }

private:
    void translate(const SDL_Event& sdlEvent);
    void setActive(bool active);
    bool makeRenderer();
    void watchWindow(Uint8 windowEvent);
    bool showPage(const uint8_t* page, const Rgb* palette);
    void placeWindow();
    void sayScaleReduced(int scale, const char* onWhat);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownsRenderer_ = false;   // not when SDL made it to back the window surface
    SurfacePresenter presenter_;
    std::vector<SDL_Rect> changed_;
    std::vector<PageArea> limit_;   // where the next page can differ, when limited_
    bool limited_ = false;
    const char* error_ = "";
    std::deque<Event> events_;
    std::unique_ptr<GamepadInput> gamepads_;   // made after SDL starts, gone before it stops
    bool active_ = true;
    bool fullScreen_ = true;
    int windowScale_ = 0;   // the scale asked for the window; 0 fits the desktop, FillScale fills it
    std::string scaleNamedBy_;
    bool scaleReductionSaid_ = false;
    // The desktop had drawn no frame yet when the window was placed; placed
    // again once it has.
    bool framePending_ = false;
    bool surfacesLost_ = false;
    bool screenshotAsked_ = false;   // PrintScreen: the next page shown is saved
    TickClock clock_;
};
