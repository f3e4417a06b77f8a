#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "platform/window.h"

// A window without a display, for tests and the replay tool: events come from
// a script, `present` keeps the page in memory and returns at once (a virtual
// clock), and a surface loss can be reported on demand.
class HeadlessWindow : public Window {
public:
    HeadlessWindow();

    // Delivers `event` before frame `frame` runs (frames count presents, from 1,
    // unless the window counts them otherwise), events of one frame in the order given.
    void schedule(int frame, Event event);
    // Delivers `event` before the next frame.
    void push(Event event) { schedule(nextFrame(), event); }
    // Makes the next takeSurfaceLoss report a loss.
    void loseSurfaces() { surfacesLost_ = true; }

    int framesPresented() const { return framesPresented_; }
    const std::vector<uint8_t>& lastPage() const { return page_; }
    const std::vector<Rgb>& lastPalette() const { return palette_; }
    // The page's pixel at (x, y) through the palette it was shown with.
    Rgb shownColour(int x, int y) const;

    // Called after every present with the number of the frame just shown.
    std::function<void(int frame)> onPresent;
    // Called when the game sleeps for an event and the script holds none;
    // by default the window is closed, so a finished script ends the program.
    std::function<void()> onScriptEnd;

    bool hasEvent() override;
    bool takeEvent(Event& event) override;
    void waitForEvent() override;
    bool present(const uint8_t* page, const Rgb* palette) override;
    bool takeSurfaceLoss() override;

protected:
    // The frame whose events are due now.
    virtual int nextFrame() const { return framesPresented_ + 1; }

private:
    struct Scheduled {
        int frame;
        Event event;
    };
    bool due() const;
    std::deque<Scheduled> script_;   // kept in frame order, stable within a frame
    bool skipAhead_ = false;         // the game sleeps: the next event is due at once
    bool surfacesLost_ = false;
    int framesPresented_ = 0;
    std::vector<uint8_t> page_;
    std::vector<Rgb> palette_;
};
