#pragma once
#include <vector>

#include "platform/audio_output.h"

// An output without a device, for tests and benchmarks: nothing plays until
// `capture` asks for the next frames, which are kept for inspection.
class HeadlessAudioOutput : public AudioOutput {
public:
    // Renders the next `frames` frames and appends them to `captured`.
    void capture(int frames);
    // Interleaved left/right, from the first frame captured.
    const std::vector<int16_t>& captured() const { return captured_; }
    void clearCapture() { captured_.clear(); }

private:
    std::vector<int16_t> captured_;
};
