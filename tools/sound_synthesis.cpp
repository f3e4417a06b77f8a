/*
 * Renders tones into a float buffer and turns the finished buffer into 16-bit samples. AddTone
 * computes one tone sample by sample, from pitch through envelope, oscillator and filter, and sums
 * it into the mix. Finished belongs after the last AddTone, as it fades the ends and sets the
 * level from the whole sound.
 */
#include "tools/sound_synthesis.h"

#include <algorithm>
#include <cmath>

#include "tools/wave_writer.h"

namespace {

constexpr float Pi = 3.14159265f;
constexpr float PeakLimit = 0.7079f;   // -3 dBFS
constexpr float TargetRms = 0.126f;    // about -18 dBFS, so the song sits level with the effects

// Phase counts in cycles, and only its fraction matters, so a phase that modulation pushes to
// -0.25 reads as 0.75. Noise ignores the phase and steps the caller's state instead.
float Oscillator(Waveform wave, float phase, uint32_t& noise) {
    float p = phase - std::floor(phase);
    switch (wave) {
    case WaveSine: return std::sin(2 * Pi * p);
    case WaveTriangle: return 4 * std::abs(p - 0.5f) - 1;
    case WaveSquare: return p < 0.5f ? 0.8f : -0.8f;
    case WaveSaw: return 2 * p - 1;
    case WaveNoise: noise = noise * 1664525u + 1013904223u; return float(noise >> 8) / float(1 << 23) - 1;
    }
    return 0;
}

}   // namespace

float NoteHz(int midiNote) { return 440.0f * std::pow(2.0f, float(midiNote - 69) / 12.0f); }

// Grows the mix if the tone reaches past its end, so tones can come in any order. fromHz must not
// be zero, as the glide divides by it.
void AddTone(std::vector<float>& mix, const Tone& t) {
    const int first = int(t.start * SampleRate), count = int(t.length * SampleRate);
    if (int(mix.size()) < first + count) mix.resize(first + count, 0.0f);
    float phase = 0, modPhase = 0, low1 = 0, low2 = 0;
    // Seeding from the start sample makes the noise repeat exactly from run to run.
    uint32_t noise = 12345u + uint32_t(first);
    for (int i = 0; i < count; ++i) {
        float time = float(i) / SampleRate, along = float(i) / float(std::max(1, count - 1));
        float hz = t.fromHz * std::pow(t.toHz / t.fromHz, along);
        if (t.vibratoHz > 0) hz *= 1 + t.vibratoDepth * std::sin(2 * Pi * t.vibratoHz * time);
        float env = std::min(1.0f, time / t.attack);
        if (t.decay > 0) env *= std::exp(-std::max(0.0f, time - t.attack) / t.decay);
        env *= std::min(1.0f, (t.length - time) / t.release);
        float mod = t.fmDepth > 0 ? t.fmDepth * std::sin(2 * Pi * modPhase) : 0;
        float v = Oscillator(t.wave, phase + mod / (2 * Pi), noise);
        // The filter's reach follows the pitch, so glides stay even in colour; for
        // noise the glide is the filter's own sweep.
        if (t.tone < 1) {
            float reach = t.wave == WaveNoise ? hz * (0.5f + t.tone) : hz * (1 + 15 * t.tone);
            float k = 1 - std::exp(-2 * Pi * std::min(reach, 0.45f * SampleRate) / SampleRate);
            low1 += k * (v - low1);
            low2 += k * (low1 - low2);
            v = low2;
        }
        mix[first + i] += v * env * t.level;
        // Adding up the phase, rather than computing it from time, keeps the wave unbroken while
        // the pitch moves.
        phase += hz / SampleRate;
        modPhase += hz * t.fmRatio / SampleRate;
    }
}

std::vector<int16_t> Finished(std::vector<float> mix, float loudnessDb) {
    // A short fade in and a longer, rounded fade out, then a moment of silence:
    // no click however the sound starts, and every tail dies inside the file.
    const int fadeIn = SampleRate / 400, fadeOut = std::min(SampleRate / 50, int(mix.size()) / 4);
    for (int i = 0; i < fadeIn && i < int(mix.size()); ++i) mix[i] *= float(i) / float(fadeIn);
    for (int i = 0; i < fadeOut; ++i) mix[mix.size() - 1 - i] *= 0.5f - 0.5f * std::cos(Pi * float(i) / float(fadeOut));
    mix.resize(mix.size() + SampleRate / 80, 0.0f);
    double sum = 0;
    float peak = 0;
    for (float v : mix) sum += double(v) * v, peak = std::max(peak, std::abs(v));
    float rms = float(std::sqrt(sum / double(std::max<size_t>(1, mix.size()))));
    float gain = rms > 0 ? TargetRms * std::pow(10.0f, loudnessDb / 20) / rms : 1;
    // The peak limit wins over loudness: with rms 0.05 and peak 0.5 the gain of 2.52 would give
    // 1.26, so it drops to 1.42.
    if (peak * gain > PeakLimit) gain = PeakLimit / peak;
    std::vector<int16_t> samples;
    samples.reserve(mix.size());
    for (float v : mix) samples.push_back(int16_t(std::lround(std::clamp(v * gain, -1.0f, 1.0f) * 32767)));
    return samples;
}
