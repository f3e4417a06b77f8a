#include "app/replay_window.h"

#include "core/game_state.h"
#include "platform/keys.h"

ReplayWindow::ReplayWindow() {
    onScriptEnd = [this] { closing_ = true; };
}

void ReplayWindow::finishFrame() {
    if (!frameRunning_) return;
    frameRunning_ = false;
    if (onFrameDone) onFrameDone(loopFrames_);
}

bool ReplayWindow::takeEvent(Event& event) {
    // The main loop looks for an event at the start of every pass, so the
    // frame of the pass before has run in full.
    finishFrame();
    if (viewer_) watchViewer();
    if (closing_) {
        closing_ = false;
        event = Event{EventClose, 0, false};
        return true;
    }
    if (HeadlessWindow::takeEvent(event)) return true;
    // No event waits: an active main loop now runs a frame.
    if (appFlags.appActive) {
        ++loopFrames_;
        frameRunning_ = true;
    }
    return false;
}

bool ReplayWindow::present(const uint8_t* page, const Rgb* palette) {
    const bool kept = HeadlessWindow::present(page, palette);
    return viewer_ ? viewer_->present(page, palette) : kept;
}

bool ReplayWindow::takeSurfaceLoss() {
    const bool lost = HeadlessWindow::takeSurfaceLoss();
    const bool viewerLost = viewer_ && viewer_->takeSurfaceLoss();
    return lost || viewerLost;
}

void ReplayWindow::watchViewer() {
    for (Event event; viewer_->takeEvent(event);)
        if (event.kind == EventClose || (event.kind == EventKeyDown && event.key == VkEscape)) closing_ = true;
}
