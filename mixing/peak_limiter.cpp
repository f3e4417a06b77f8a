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
}   // namespace

void PeakLimiter::process(float* mix, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        float* sample = mix + frame * 2;
        const float peak = std::max(std::abs(sample[0]), std::abs(sample[1]));
        const float needed = peak > Threshold ? KneePeak(peak) / peak : 1.0f;
        gain_ = std::min(needed, gain_ + (1.0f - gain_) * ReleaseStep);
        sample[0] *= gain_;
        sample[1] *= gain_;
    }
}
