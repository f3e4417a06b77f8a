#include "mixing/peak_limiter.h"

#include <algorithm>
#include <cmath>

#include "mixing/output_format.h"

namespace {
// How far the gain comes back towards 1 each frame: a time constant of 50 ms.
const float ReleaseStep = static_cast<float>(1.0 - std::exp(-1.0 / (0.05 * OutputRate)));

// Where the soft knee puts a peak above Threshold: on from the straight line
// with the same slope, then ever closer to Ceiling.
float KneePeak(float peak) {
    const float room = PeakLimiter::Ceiling - PeakLimiter::Threshold;
    return PeakLimiter::Threshold + room * -std::expm1(-(peak - PeakLimiter::Threshold) / room);
}

// The gain one frame on, for a frame that needs at most `needed`.
float NextGain(float gain, float needed) { return std::min(needed, gain + (1.0f - gain) * ReleaseStep); }
}   // namespace

void PeakLimiter::process(float* mix, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        float* sample = mix + frame * 2;
        const float peak = std::max(std::abs(sample[0]), std::abs(sample[1]));
        const float needed = peak > Threshold ? KneePeak(peak) / peak : 1.0f;
        gain_ = NextGain(gain_, needed);
        sample[0] *= gain_;
        sample[1] *= gain_;
    }
}

void PeakLimiter::rest(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const float next = NextGain(gain_, 1.0f);
        if (next == gain_) return;   // recovered as far as it ever will
        gain_ = next;
    }
}
