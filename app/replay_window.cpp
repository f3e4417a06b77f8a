#include "app/replay_window.h"

#include <algorithm>

#include "core/game_state.h"
#include "platform/keys.h"

void ReplayWindow::deliverBefore(int frame, Event event) {
    auto later = std::upper_bound(events_.begin(), events_.end(), frame,
                                  [](int f, const Scheduled& s) { return f < s.frame; });
    events_.insert(later, Scheduled{frame, event});
}

void ReplayWindow::finishFrame() {
    if (!frameRunning_) return;
    frameRunning_ = false;
    if (onFrameDone) onFrameDone(loopFrames_);
}

bool ReplayWindow::due() const {
    return !events_.empty() && (skipAhead_ || events_.front().frame <= loopFrames_ + 1);
}

bool ReplayWindow::hasEvent() { return closing_ || due(); }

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
    if (due()) {
        event = events_.front().event;
        events_.pop_front();
        skipAhead_ = false;
        return true;
    }
    // No event waits: an active main loop now runs a frame.
    if (appFlags.appActive) {
        ++loopFrames_;
        frameRunning_ = true;
    }
    return false;
}

void ReplayWindow::waitForEvent() {
    if (events_.empty())
        closing_ = true;
    else
        skipAhead_ = true;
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
