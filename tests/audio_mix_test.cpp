// The mix of the effects and the music: band-limited resampling, the level of
// a single effect, and a sum that never reaches full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "audio/wave_file.h"
#include "core/game_state.h"
#include "doubles/headless_audio_output.h"
#include "mixing/peak_limiter.h"
#include "mixing/resampler.h"
#include "tests/audio_fixtures.h"
#include "tests/scratch_directory.h"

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

class Mix : public testing::Test {
protected:
    void SetUp() override {
        ResetGameRecords();
        audioOutput = &output;
        appFlags.soundAvailable = LoadSoundEffects();
        ASSERT_TRUE(appFlags.soundAvailable) << "the generated effects do not load";
    }
    void TearDown() override {
        StopMusic();
        DestroySoundDevice();
        audioOutput = nullptr;
    }
    ScratchDirectory play;
    HeadlessAudioOutput output;
};

// The effect's samples as its file holds them (the generated effects are 16-bit mono).
std::vector<float> EffectSamples(SoundEffect effect) {
    const WaveFile file(SoundEffectFileName(effect));
    std::vector<float> samples;
    for (uint32_t i = 0; i + 1 < file.dataSize(); i += 2)
        samples.push_back(static_cast<int16_t>(file.data()[i] | file.data()[i + 1] << 8));
    return samples;
}

double Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float sample : samples) sum += double{sample} * sample;
    return std::sqrt(sum / std::max<size_t>(samples.size(), 1));
}

TEST_F(Mix, ASingleEffectKeepsItsLevel) {
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        const SoundEffect sound = static_cast<SoundEffect>(effect);
        SCOPED_TRACE(SoundEffectFileName(sound));
        const std::vector<float> source = EffectSamples(sound);
        ASSERT_EQ(WaveFile(SoundEffectFileName(sound)).format().samplesPerSecond, 22050u);
        output.clearCapture();
        PlaySoundEffect(sound, CentreColumn);
        output.capture(static_cast<int>(source.size() * 2));
        std::vector<float> left;
        for (size_t i = 0; i < output.captured().size(); i += 2) left.push_back(output.captured()[i]);
        EXPECT_NEAR(Decibels(Rms(left) / Rms(source)), 0, 1.0);
    }
}

TEST_F(Mix, EveryEffectAtOnceOverTheMusicStaysUnderFullScale) {
    // The busiest mix the game can make: the music, and all eleven effects on
    // one side, started so that their loudest samples fall on the same frame.
    const bool music = StartMusic(MusicFileName);
    output.capture(OutputRate / 2);
    struct Loudest { size_t frame; SoundEffect effect; double peak; };
    std::vector<Loudest> effects;
    double sumOfPeaks = 0;
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        const std::vector<float> samples = EffectSamples(static_cast<SoundEffect>(effect));
        const auto loudest = std::max_element(samples.begin(), samples.end(),
                                              [](float a, float b) { return std::abs(a) < std::abs(b); });
        effects.push_back({static_cast<size_t>(loudest - samples.begin()) * 2, static_cast<SoundEffect>(effect),
                           std::abs(*loudest)});
        sumOfPeaks += std::abs(*loudest);
    }
    ASSERT_GT(sumOfPeaks, 4 * 32768) << "the effects alone would sum far past full scale";
    std::sort(effects.begin(), effects.end(), [](const Loudest& a, const Loudest& b) { return a.frame > b.frame; });
    for (size_t i = 0; i < effects.size(); ++i) {
        PlaySoundEffect(effects[i].effect, 0);
        const size_t next = i + 1 < effects.size() ? effects[i + 1].frame : 0;
        output.capture(static_cast<int>(effects[i].frame - next));
    }
    output.capture(3 * OutputRate);
    int peak = 0;
    for (int16_t sample : output.captured()) peak = std::max(peak, std::abs(int{sample}));
    EXPECT_LE(peak, PeakLimiter::Ceiling) << (music ? "with" : "without") << " the music";
    RecordProperty("BusiestMixPeak", peak);
    RecordProperty("BusiestMixPeakDbFs", testing::PrintToString(Decibels(peak / 32768.0)));
}

}  // namespace
