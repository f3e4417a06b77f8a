#pragma once
#include <cstddef>
#include <vector>

// Band-limited resampling of one channel of sound, for effects stored at a
// lower rate than the output's: a Kaiser-windowed sinc low-pass just below the
// lower rate's half, so no images of the sound appear above it.
//
// The result holds `inRate` / `outRate` times as many samples, each the
// filtered sound at its time. Beyond the ends the first and last samples are
// taken to hold on, so a steady level stays steady up to the ends.
std::vector<float> Resample(const std::vector<float>& samples, unsigned inRate, unsigned outRate);
