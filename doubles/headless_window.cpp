/*
 * Plays a sorted event script against a frame count that present advances. Only the front event
 * can be taken, once its frame has come or waitForEvent has lifted that condition.
 */
#include "doubles/headless_window.h"

#include <algorithm>
#include <cstring>

HeadlessWindow::HeadlessWindow() : page_(PageWidth * PageHeight, 0), palette_(256, Rgb{0, 0, 0}) {
    onScriptEnd = [this] { push(Event{EventClose, 0, false}); };
}

void HeadlessWindow::schedule(int frame, Event event) {
    // The first event of a later frame: with 3, 5, 5, 8 queued, a new 5 goes before the 8, after
    // its equals.
    auto later =
        std::upper_bound(script_.begin(), script_.end(), frame, [](int f, const Scheduled& s) { return f < s.frame; });
    script_.insert(later, Scheduled{frame, event});
}

bool HeadlessWindow::due() const { return !script_.empty() && (skipAhead_ || script_.front().frame <= nextFrame()); }

bool HeadlessWindow::hasEvent() { return due(); }

bool HeadlessWindow::takeEvent(Event& event) {
    if (!due()) return false;
    event = script_.front().event;
    script_.pop_front();
    // One wait releases one event early; the next is held to its frame again.
    skipAhead_ = false;
    return true;
}

void HeadlessWindow::waitForEvent() {
    if (script_.empty() && onScriptEnd)
        onScriptEnd();
    else
        skipAhead_ = true;
}

bool HeadlessWindow::present(const uint8_t* page, const Rgb* palette) {
    std::memcpy(page_.data(), page, page_.size());
    std::copy(palette, palette + 256, palette_.begin());
    ++framesPresented_;
    // The count is already raised, so by default an event pushed from this callback belongs to the
    // frame after the one shown.
    if (onPresent) onPresent(framesPresented_);
    return true;
}

bool HeadlessWindow::takeSurfaceLoss() {
    const bool lost = surfacesLost_;
    surfacesLost_ = false;
    return lost;
}

Rgb HeadlessWindow::shownColour(int x, int y) const { return palette_[page_[y * PageWidth + x]]; }
