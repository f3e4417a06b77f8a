#pragma once
#include <cstdint>
#include <vector>

#include "pages/page.h"

// The one game window: its events, and the page it shows.

enum EventKind { EventKeyDown, EventKeyUp, EventActivate, EventClose };

struct Event {
    EventKind kind;
    int key;       // VirtualKey, for key events
    bool active;   // for EventActivate: gained (true) or lost (false)
};

struct Rgb {
    uint8_t red, green, blue;
};

class Window {
public:
    virtual ~Window() = default;

    // True when an event waits; never blocks.
    virtual bool hasEvent() = 0;
    // Takes the next waiting event; false when none waits.
    virtual bool takeEvent(Event& event) = 0;
    // Sleeps until an event waits.
    virtual void waitForEvent() = 0;
    // Sleeps, between two frames that would show the same page, until anything
    // happens (an event, the window uncovered or resized) or a while passes; the
    // next tick then starts from the wake. Windows that run no clock of their own
    // do not sleep.
    virtual void idle() {}

    // Shows a 640 x 480 page of palette indexes through `palette` (256 entries),
    // then waits for the next tick of the steady 60 Hz clock.
    virtual bool present(const uint8_t* page, const Rgb* palette) = 0;
    // Said before a present when the page differs from the one presented last
    // only inside `areas` (the display's record of what it drew): the window
    // need look nowhere else for changes. Not said when anything may have changed.
    virtual void limitNextPresent(const std::vector<PageArea>& areas) { (void)areas; }
    // True once for each time the platform lost what the game had drawn
    // (a renderer reset, say); the display then restores its surfaces.
    virtual bool takeSurfaceLoss() = 0;

    // Asks for the window to close, as if its close box had been pressed; the
    // main loop takes the request before any other event or frame.
    void postCloseRequest() { closeRequested_ = true; }
    // True once for each request posted since the last look.
    bool takeCloseRequest() {
        const bool requested = closeRequested_;
        closeRequested_ = false;
        return requested;
    }

private:
    bool closeRequested_ = false;
};

// The window the game runs in; set by the entry point before start-up.
extern Window* gameWindow;
