/*
 * Renders the requested frames onto the end of the recording.
 */
#include "doubles/headless_audio_output.h"

void HeadlessAudioOutput::capture(int frames) {
    const size_t start = captured_.size();
    // Two samples a frame: 100 frames add 200 values.
    captured_.resize(start + static_cast<size_t>(frames) * 2);
    render(captured_.data() + start, frames);
}
