#pragma once
#include <functional>

#include "doubles/headless_window.h"

// A window without a display whose events are due at frames of the main loop:
// it counts every frame the loop runs (menu and game frames alike, from 1), not
// the pages shown, since dialogs and game starts show pages of their own. An
// event for frame F is delivered before frame F runs, events of one frame in
// the order given; while the application is inactive the next event is due at
// once, and with none left the window closes.
class ReplayWindow : public HeadlessWindow {
public:
    ReplayWindow();

    // Shows every page on `viewer` as well, at the viewer's pace, and takes its
    // surface losses; closing the viewer or pressing Esc there stops the
    // replay, and its other events are ignored.
    void showOn(Window* viewer) { viewer_ = viewer; }

    // The frames the main loop has started so far.
    int loopFrames() const { return loopFrames_; }
    // Called once a frame has run in full, with its number.
    std::function<void(int frame)> onFrameDone;
    // Reports the frame that has run, when it has not been reported yet.
    void finishFrame();
    // The program's next look for an event finds a close request.
    void close() { closing_ = true; }

    bool hasEvent() override { return closing_ || HeadlessWindow::hasEvent(); }
    bool takeEvent(Event& event) override;
    bool present(const uint8_t* page, const Rgb* palette) override;
    bool takeSurfaceLoss() override;

protected:
    int nextFrame() const override { return loopFrames_ + 1; }

private:
    void watchViewer();

    bool frameRunning_ = false;
    bool closing_ = false;
    int loopFrames_ = 0;
    Window* viewer_ = nullptr;
};
