#include "mixing/resampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// Filter taps on each side at the lower rate: with the window below, images
// and aliases fall more than 80 dB below the sound.
constexpr int HalfTaps = 32;
constexpr double KaiserBeta = 8.6;
// The filter's middle point as a fraction of the lower rate's half, so that its
// transition (about 0.086 of the lower rate wide) ends there: from 22,050 Hz
// the sound passes up to about 9 kHz and nothing passes above 11 kHz.
constexpr double CutoffFraction = 0.91;
// The filter is tabulated at this many points between two input samples and interpolated between them.
constexpr int Phases = 256;
// Doubling the rate (22,050 Hz effects on a 44,100 Hz output) keeps every input
// sample and puts a half-band interpolation between each two: a windowed sinc at
// the half-sample points, this many input samples on each side. The band edge
// sits at the input's half, so the images of tones up to 7 kHz stay more than
// 80 dB down, as with the general filter, for a fraction of its work.
constexpr int HalfBandTaps = 12;
constexpr double HalfBandBeta = 8.0;
// Going down in rate the filter widens with the ratio, up to this factor: enough
// for any real sound file, and a bound on the work a wild rate in a file can ask for.
constexpr double MaxStretch = 4;

double BesselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 40 && term > sum * 1e-12; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

// The filter's weights: row p, tap j is the weight of the input sample j - half + 1
// after the one at or before the wanted time, for a time p / Phases past it.
struct FilterTable {
    int half = 0;                  // taps on each side
    std::vector<double> weights;   // (Phases + 1) rows of 2 * half taps
    const double* row(int phase) const { return weights.data() + static_cast<size_t>(phase) * 2 * half; }
};

FilterTable MakeFilter(double step) {
    // Going down in rate the filter narrows to the output's half, and widens to keep its sharpness.
    const double stretch = std::max(1.0, step);
    const double cutoff = 0.5 * CutoffFraction / stretch;   // in cycles per input sample
    FilterTable table;
    table.half = static_cast<int>(std::ceil(HalfTaps * std::min(stretch, MaxStretch)));
    table.weights.resize(static_cast<size_t>(Phases + 1) * 2 * table.half);
    const double span = table.half;
    for (int phase = 0; phase <= Phases; ++phase) {
        for (int tap = 0; tap < 2 * table.half; ++tap) {
            const double distance = static_cast<double>(phase) / Phases - (tap - table.half + 1);
            const double x = 2 * cutoff * distance;
            const double sinc = x == 0 ? 1 : std::sin(M_PI * x) / (M_PI * x);
            const double edge = distance / span;
            const double window =
                std::abs(edge) >= 1 ? 0 : BesselI0(KaiserBeta * std::sqrt(1 - edge * edge)) / BesselI0(KaiserBeta);
            table.weights[static_cast<size_t>(phase) * 2 * table.half + tap] = sinc * window;
        }
    }
    return table;
}
// The weight of the input samples k before and k + 1 after each interpolated point.
std::vector<double> MakeHalfBand() {
    std::vector<double> weights(HalfBandTaps);
    double total = 0;
    for (int k = 0; k < HalfBandTaps; ++k) {
        const double distance = k + 0.5, edge = distance / HalfBandTaps;
        const double sinc = std::sin(M_PI * distance) / (M_PI * distance);
        weights[k] = sinc * BesselI0(HalfBandBeta * std::sqrt(1 - edge * edge)) / BesselI0(HalfBandBeta);
        total += 2 * weights[k];
    }
    // Scaled so the weights add up to one: a steady level passes unchanged.
    for (double& weight : weights) weight /= total;
    return weights;
}

std::vector<float> Padded(const std::vector<float>& samples, size_t pad) {
    std::vector<float> padded(samples.size() + 2 * pad);
    std::fill(padded.begin(), padded.begin() + pad, samples.front());
    std::copy(samples.begin(), samples.end(), padded.begin() + pad);
    std::fill(padded.end() - pad, padded.end(), samples.back());
    return padded;
}

std::vector<float> Doubled(const std::vector<float>& samples) {
    static const std::vector<double> weights = MakeHalfBand();
    const std::vector<float> padded = Padded(samples, HalfBandTaps);
    std::vector<float> out(samples.size() * 2);
    for (size_t n = 0; n < samples.size(); ++n) {
        const float* at = padded.data() + HalfBandTaps + n;
        double sum = 0;
        for (int k = 0; k < HalfBandTaps; ++k) sum += weights[k] * (double{at[-k]} + at[k + 1]);
        out[2 * n] = at[0];
        out[2 * n + 1] = static_cast<float>(sum);
    }
    return out;
}
}   // namespace

std::vector<float> Resample(const std::vector<float>& samples, unsigned inRate, unsigned outRate) {
    if (samples.empty() || inRate == 0 || outRate == 0) return {};
    if (uint64_t{inRate} * 2 == outRate) return Doubled(samples);
    const size_t outCount = static_cast<size_t>(uint64_t{samples.size()} * outRate / inRate);
    std::vector<float> out(outCount);
    const double step = static_cast<double>(inRate) / outRate;
    const FilterTable filter = MakeFilter(step);
    // The ends held on past the first and last samples, so every tap has a sample to weigh.
    const std::vector<float> padded = Padded(samples, static_cast<size_t>(filter.half));
    const int taps = 2 * filter.half;
    for (size_t n = 0; n < outCount; ++n) {
        // The time of output sample n, in input samples: exact for whole ratios such as 22,050 to 44,100.
        const uint64_t scaled = uint64_t{n} * inRate;
        const size_t before = static_cast<size_t>(scaled / outRate);
        const double position = static_cast<double>(scaled % outRate) / outRate * Phases;
        const int phase = static_cast<int>(position);
        const double blend = position - phase;
        const double* lower = filter.row(phase);
        const double* upper = filter.row(std::min(phase + 1, Phases));
        // Tap 0 weighs the sample half - 1 before `before`, which sits at `before + 1` in `padded`.
        const float* from = padded.data() + before + 1;
        double sum = 0, total = 0;
        for (int tap = 0; tap < taps; ++tap) {
            const double weight = lower[tap] + (upper[tap] - lower[tap]) * blend;
            sum += weight * from[tap];
            total += weight;
        }
        // Scaled so the weights add up to one: a steady level passes unchanged.
        out[n] = static_cast<float>(sum / total);
    }
    return out;
}
