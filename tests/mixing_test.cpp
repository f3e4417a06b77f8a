// The mix on its own: band-limited resampling, the peak limiter, and how
// voices are numbered and refused.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "mixing/mixer.h"
#include "mixing/peak_limiter.h"
#include "mixing/resampler.h"

namespace {

using std::numbers::pi;

std::vector<float> Tone(double frequency, double rate, size_t count, double amplitude) {
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(2 * pi * frequency * i / rate));
    return samples;
}

// The amplitude of `frequency` in the middle half of `samples`, through a Hann window.
double AmplitudeAt(const std::vector<float>& samples, double frequency, double rate) {
    const size_t from = samples.size() / 4, count = samples.size() / 2;
    double re = 0, im = 0, weights = 0;
    for (size_t i = 0; i < count; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * pi * i / count);
        const double angle = 2 * pi * frequency * (from + i) / rate;
        re += samples[from + i] * window * std::cos(angle);
        im += samples[from + i] * window * std::sin(angle);
        weights += window;
    }
    return 2 * std::hypot(re, im) / weights;
}

double Decibels(double ratio) { return 20 * std::log10(ratio); }

TEST(Resample, EffectsReachTheOutputRateWithoutImagesAboveTheirHalfRate) {
    // A tone at f sampled at 22,050 Hz, made 44,100 Hz, has its image at 22,050 - f.
    struct Case { double frequency, maxImageDb; };
    const Case cases[] = {{200, -80}, {1000, -80}, {4000, -80}, {7000, -80}, {8500, -60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " Hz");
        const std::vector<float> out = Resample(Tone(c.frequency, 22050, 22050, 10000), 22050, OutputRate);
        ASSERT_EQ(out.size(), 44100u);
        const double tone = AmplitudeAt(out, c.frequency, OutputRate);
        EXPECT_NEAR(Decibels(tone / 10000), 0, 0.1) << "the tone keeps its level";
        EXPECT_LT(Decibels(AmplitudeAt(out, 22050 - c.frequency, OutputRate) / tone), c.maxImageDb);
    }
}

TEST(Resample, KeepsASteadyLevelAndTheLengthAtAnyRate) {
    struct Case { unsigned rate; size_t count, expected; };
    // The last two are rates only a damaged file states.
    const Case cases[] = {{22050, 2205, 4410}, {11025, 100, 400}, {44100, 7, 7}, {48000, 4800, 4410},
                          {8000, 1, 5},       {22050, 0, 0},     {1, 2, 88200}, {4000000000u, 200000, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.count << " samples");
        const std::vector<float> out = Resample(std::vector<float>(c.count, -1234.0f), c.rate, OutputRate);
        ASSERT_EQ(out.size(), c.expected);
        for (float sample : out) ASSERT_NEAR(sample, -1234.0f, 0.01f);
    }
}

TEST(PeakLimiter, LeavesQuietFramesAloneAndKeepsLoudOnesUnderTheCeiling) {
    PeakLimiter limiter;
    std::vector<float> mix = {1000, -23999, PeakLimiter::Threshold, 0};
    limiter.process(mix.data(), 2);
    EXPECT_EQ(mix, (std::vector<float>{1000, -23999, PeakLimiter::Threshold, 0}));
    for (float loud : {30000.0f, -60000.0f, 1e6f, 1e9f}) {
        mix = {loud, loud / 2};
        limiter.process(mix.data(), 1);
        EXPECT_LE(std::abs(mix[0]), PeakLimiter::Ceiling) << loud;
        EXPECT_FLOAT_EQ(mix[1], mix[0] / 2) << "both channels by the same gain";
    }
    // The gain comes back over tens of milliseconds, not at once.
    mix.assign(2 * OutputRate / 100, 10000.0f);
    limiter.process(mix.data(), OutputRate / 100);
    EXPECT_LT(mix.front(), 1000.0f);
    EXPECT_LT(mix.back(), 10000.0f * 0.9f);
}

TEST(Mixer, NumbersVoicesFromOneInCreationOrderUpToOneHundredAndRefusesWhatItCannotPlay) {
    Mixer mixer(nullptr);
    const PcmFormat mono16{PcmFormatTag, 1, 22050, 2, 16};
    struct Case {
        const char* what;
        PcmFormat format;
        uint32_t size;
    };
    const Case refused[] = {
        {"floating-point samples", {3, 1, 22050, 4, 32}, 8},
        {"24-bit samples", {PcmFormatTag, 1, 22050, 3, 24}, 9},
        {"three channels", {PcmFormatTag, 3, 22050, 6, 16}, 12},
        {"a block that is not one frame", {PcmFormatTag, 2, 22050, 2, 16}, 8},
        {"no sample rate", {PcmFormatTag, 1, 0, 2, 16}, 8},
        {"longer than a voice holds", mono16, 2 * (MaxVoiceFrames / 2 + 1)},
    };
    for (const Case& c : refused) EXPECT_EQ(mixer.createVoice(c.format, c.size), 0) << c.what;
    for (int voice = 1; voice <= MaxVoices; ++voice) ASSERT_EQ(mixer.createVoice(mono16, 4), voice);
    EXPECT_EQ(mixer.createVoice(mono16, 4), 0);
    const uint8_t samples[6] = {};
    for (int voice : {0, MaxVoices + 1}) {
        SCOPED_TRACE(voice);
        EXPECT_FALSE(mixer.fillVoice(voice, samples, 4));
        EXPECT_FALSE(mixer.playVoice(voice));
        EXPECT_FALSE(mixer.setVoicePan(voice, 0));
    }
    EXPECT_FALSE(mixer.fillVoice(MaxVoices, samples, 6)) << "more than the voice was made for";
    EXPECT_TRUE(mixer.fillVoice(MaxVoices, samples, 4));
    EXPECT_TRUE(mixer.playVoice(MaxVoices));
    mixer.releaseVoice(7);
    EXPECT_FALSE(mixer.playVoice(7));
    EXPECT_EQ(mixer.createVoice(mono16, 4), 7) << "a released number is handed out again";
}

}  // namespace
