// The mix on its own: band-limited resampling, the peak limiter, and the
// voices it sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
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
    // Leaves out the first and last quarter, where the held ends of the signal disturb the tone.
    const size_t from = samples.size() / 4, count = samples.size() / 2;
    double re = 0, im = 0, weights = 0;
    for (size_t i = 0; i < count; ++i) {
        // The window fades both ends of the stretch to zero, so that a strong tone does not leak
        // into the reading at another frequency and hide a faint image.
        const double window = 0.5 - 0.5 * std::cos(2 * pi * i / count);
        const double angle = 2 * pi * frequency * (from + i) / rate;
        re += samples[from + i] * window * std::cos(angle);
        im += samples[from + i] * window * std::sin(angle);
        weights += window;
    }
    // A sine of amplitude A sums to A / 2 times the weights, hence the 2. Combining both sums
    // makes the result independent of phase.
    return 2 * std::hypot(re, im) / weights;
}

// For amplitudes, not powers: a ratio of 1/10 is -20 dB and 1/10,000 is -80 dB.
double Decibels(double ratio) { return 20 * std::log10(ratio); }

TEST(Resample, EffectsReachTheOutputRateWithoutImagesAboveTheirHalfRate) {
    // A tone at f sampled at rate r, brought to 44,100 Hz, has its first image at r - f.
    // 22,050 Hz is doubled by the half-band filter, other rates take the general one.
    struct Case {
        unsigned rate;
        // The image limit is relative to the tone as measured in the output. The tone at 8500 Hz
        // has its image at 13,550, the closest of the 22,050 Hz cases to the half rate of 11,025,
        // and is allowed -60.
        double frequency, maxImageDb;
    };
    const Case cases[] = {{22050, 200, -80},  {22050, 1000, -80}, {22050, 4000, -80}, {22050, 7000, -80},
                          {22050, 8500, -60}, {16000, 1000, -80}, {16000, 5000, -80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " Hz at " << c.rate << " Hz");
        // As many samples as the rate, so one second goes in and exactly 44,100 samples must come
        // out.
        const std::vector<float> out = Resample(Tone(c.frequency, c.rate, c.rate, 10000), c.rate, OutputRate);
        ASSERT_EQ(out.size(), 44100u);
        const double tone = AmplitudeAt(out, c.frequency, OutputRate);
        EXPECT_NEAR(Decibels(tone / 10000), 0, 0.1) << "the tone keeps its level";
        EXPECT_LT(Decibels(AmplitudeAt(out, c.rate - c.frequency, OutputRate) / tone), c.maxImageDb);
    }
}

TEST(Resample, DoublingKeepsEveryInputSampleAndHoldsTheEnds) {
    const std::vector<float> in = Tone(3000, 22050, 300, 8000);
    const std::vector<float> out = Resample(in, 22050, 44100);
    ASSERT_EQ(out.size(), 600u);
    // Compared exactly, without a tolerance: the even outputs are the inputs themselves, and only
    // the odd ones are computed.
    for (size_t n = 0; n < in.size(); ++n) ASSERT_EQ(out[2 * n], in[n]) << "sample " << n;
    // Input 29 is the last 0 and input 30 the first 500. They land on outputs 58 and 60, so output
    // 59 lies halfway between them.
    std::vector<float> rise(60, 0.0f);
    std::fill(rise.begin() + 30, rise.end(), 500.0f);
    // The second output and the last lie next to the ends, where the filter reaches past the data.
    // Taking zeros there instead of the held sample would pull the last one below 500.
    const std::vector<float> step = Resample(rise, 22050, 44100);
    EXPECT_NEAR(step[1], 0, 0.01) << "the first sample held on before the start";
    EXPECT_NEAR(step.back(), 500, 0.01) << "the last sample held on past the end";
    EXPECT_NEAR(step[59], 250, 0.01) << "the point halfway up the step is its middle";
}

TEST(Resample, KeepsASteadyLevelAndTheLengthAtAnyRate) {
    // The expected length is count * 44,100 / rate rounded down: one sample at 8000 Hz gives 5.5
    // and so 5, and 200,000 at 4,000,000,000 Hz give 2.2 and so 2. That product no longer fits in
    // 32 bits.
    struct Case {
        unsigned rate;
        size_t count, expected;
    };
    // The last two are rates only a damaged file states.
    const Case cases[] = {{22050, 2205, 4410}, {11025, 100, 400}, {44100, 7, 7}, {48000, 4800, 4410},
                          {8000, 1, 5},        {22050, 0, 0},     {1, 2, 88200}, {4000000000u, 200000, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.count << " samples");
        const std::vector<float> out = Resample(std::vector<float>(c.count, -1234.0f), c.rate, OutputRate);
        ASSERT_EQ(out.size(), c.expected);
        // A constant input shows up filter weights that do not add up to one, at the ends as well
        // as in the middle.
        for (float sample : out) ASSERT_NEAR(sample, -1234.0f, 0.01f);
    }
}

TEST(PeakLimiter, LeavesQuietFramesAloneAndKeepsLoudOnesUnderTheCeiling) {
    PeakLimiter limiter;
    std::vector<float> mix = {1000, -23999, PeakLimiter::Threshold, 0};
    // The count is in frames, so 2 covers all four samples. A sample exactly at the threshold
    // still passes unchanged.
    limiter.process(mix.data(), 2);
    EXPECT_EQ(mix, (std::vector<float>{1000, -23999, PeakLimiter::Threshold, 0}));
    // The same limiter is used throughout, so each round starts with the gain the last one left.
    // Each is a single frame, so the ceiling has to hold on the very first loud frame.
    for (float loud : {30000.0f, -60000.0f, 1e6f, 1e9f}) {
        mix = {loud, loud / 2};
        limiter.process(mix.data(), 1);
        EXPECT_LE(std::abs(mix[0]), PeakLimiter::Ceiling) << loud;
        EXPECT_FLOAT_EQ(mix[1], mix[0] / 2) << "both channels by the same gain";
    }
    // The gain comes back over tens of milliseconds, not at once.
    mix.assign(2 * OutputRate / 100, 10000.0f);
    // 441 frames, or 10 ms. The gain was last pushed down by 1e9, so the start is still almost
    // silent and the end has not recovered fully.
    limiter.process(mix.data(), OutputRate / 100);
    EXPECT_LT(mix.front(), 1000.0f);
    EXPECT_LT(mix.back(), 10000.0f * 0.9f);
}

// Constant 16-bit mono samples at the output rate, as bytes.
std::vector<uint8_t> SteadySamples(int count, int16_t value) {
    std::vector<uint8_t> bytes;
    // Low byte first: 1000 is 0x03E8 and becomes E8 03. The cast to unsigned keeps the shift from
    // carrying a negative sign along.
    for (int i = 0; i < count; ++i) bytes.insert(bytes.end(), {uint8_t(value & 0xFF), uint8_t(uint16_t(value) >> 8)});
    return bytes;
}

TEST(Mixer, RefusesSoundsItCannotPlay) {
    struct Case {
        const char* what;
        PcmFormat format;
        uint32_t size;
    };
    // The sizes are whole numbers of the stated block, so a refusal comes from the named reason
    // and not from a ragged length. The last case is only just over half of MaxVoiceFrames at
    // 22,050 Hz, but doubling to the output rate takes it to MaxVoiceFrames + 2.
    const Case cases[] = {
        {"floating-point samples", {3, 1, 22050, 4, 32}, 8},
        {"24-bit samples", {PcmFormatTag, 1, 22050, 3, 24}, 9},
        {"three channels", {PcmFormatTag, 3, 22050, 6, 16}, 12},
        {"a block that is not one frame", {PcmFormatTag, 2, 22050, 2, 16}, 8},
        {"no sample rate", {PcmFormatTag, 1, 0, 2, 16}, 8},
        {"longer than a voice holds", {PcmFormatTag, 1, 22050, 2, 16}, 2 * (MaxVoiceFrames / 2 + 1)},
    };
    Mixer mixer(nullptr);
    for (const Case& c : cases) EXPECT_EQ(mixer.createVoice(c.format, c.size), nullptr) << c.what;
}

TEST(Mixer, SumsThePlayingVoicesPannedAndForgetsAReleasedOne) {
    Mixer mixer(nullptr);
    // Already at the output rate, so nothing is resampled and the sums below can be exact. A voice
    // of 200 bytes holds 100 frames.
    const PcmFormat mono{PcmFormatTag, 1, OutputRate, 2, 16};
    Mixer::Voice* quiet = mixer.createVoice(mono, 200);
    Mixer::Voice* loud = mixer.createVoice(mono, 200);
    ASSERT_TRUE(quiet && loud);
    EXPECT_FALSE(mixer.fillVoice(quiet, SteadySamples(101, 1000).data(), 202)) << "more than the voice was made for";
    ASSERT_TRUE(mixer.fillVoice(quiet, SteadySamples(100, 1000).data(), 200));
    ASSERT_TRUE(mixer.fillVoice(loud, SteadySamples(100, 2000).data(), 200));
    ASSERT_TRUE(mixer.setVoicePan(loud, -10000));   // the right channel silent
    ASSERT_TRUE(mixer.playVoice(quiet));
    ASSERT_TRUE(mixer.playVoice(loud));
    std::vector<int16_t> out(2 * 120);
    mixer.render(out.data(), 120);
    // The left channel has both voices, 1000 + 2000. The right has only the quiet one, because the
    // other is panned fully left.
    EXPECT_EQ(out[0], 3000);
    EXPECT_EQ(out[1], 1000);
    // Frame 110 is past the voices' 100 frames but inside the 120 rendered.
    EXPECT_EQ(out[2 * 110], 0) << "each voice plays once";

    mixer.releaseVoice(quiet);
    // A released voice and a null one must both be answered with false, so callers need not keep
    // track of which handles still live.
    for (Mixer::Voice* voice : {quiet, static_cast<Mixer::Voice*>(nullptr)}) {
        EXPECT_FALSE(mixer.playVoice(voice));
        EXPECT_FALSE(mixer.setVoicePan(voice, 0));
        EXPECT_FALSE(mixer.fillVoice(voice, SteadySamples(1, 0).data(), 2));
    }
    // Played out earlier, the voice starts again from its first sample and keeps its pan.
    ASSERT_TRUE(mixer.playVoice(loud));
    mixer.render(out.data(), 10);
    EXPECT_EQ(out[0], 2000);
    EXPECT_EQ(out[1], 0);
}

TEST(Mixer, OverSilenceTheLimiterRecoversAsIfItHadMixedEveryFrame) {
    // A loud sound, a quiet stretch the mixer passes over without mixing, then a
    // sound the limiter still holds down a little: exactly as a limiter given every frame.
    Mixer mixer(nullptr);
    const PcmFormat mono{PcmFormatTag, 1, OutputRate, 2, 16};
    Mixer::Voice* loud = mixer.createVoice(mono, 200);
    Mixer::Voice* after = mixer.createVoice(mono, 2);
    ASSERT_TRUE(loud && after);
    ASSERT_TRUE(mixer.fillVoice(loud, SteadySamples(100, 32000).data(), 200));
    ASSERT_TRUE(mixer.fillVoice(after, SteadySamples(1, 30000).data(), 2));
    ASSERT_TRUE(mixer.playVoice(loud));
    std::vector<int16_t> out(2 * 1000);
    // Exactly the length of the loud voice, so the 1000 frames rendered next are all silence.
    mixer.render(out.data(), 100);
    mixer.render(out.data(), 1000);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t sample) { return sample == 0; }));
    ASSERT_TRUE(mixer.playVoice(after));
    mixer.render(out.data(), 1);

    // The reference sees the same signal in one call: 100 loud frames, 1000 silent ones and the
    // last at 30,000, 1101 in all.
    PeakLimiter limiter;
    std::vector<float> mix(2 * 1101, 0.0f);
    std::fill(mix.begin(), mix.begin() + 200, 32000.0f);
    mix[2 * 1100] = mix[2 * 1100 + 1] = 30000.0f;
    limiter.process(mix.data(), 1101);
    // Guards the test itself: with the gain fully back, the comparison below would pass even if
    // the silence had been handled wrongly.
    EXPECT_LT(mix[2 * 1100], 30000.0f) << "the gain has not come all the way back";
    EXPECT_EQ(out[0], static_cast<int16_t>(std::lround(mix[2 * 1100])));
}

// A synthesiser that sounds a steady tenth of full scale on both channels.
class SteadySynth : public MidiSynth {
public:
    void shortMessage(uint32_t) override {}
    void silence() override {}
    void render(float* mix, int frames) override {
        // Adds to the mix instead of overwriting it, and covers two samples per frame.
        for (int i = 0; i < 2 * frames; ++i) mix[i] += 0.1f;
    }
};

TEST(Mixer, TheMusicVolumeScalesOnlyTheMusicAndTheSoundVolumeOnlyTheEffects) {
    // Full scale is 32,768, so a tenth is 3276.8. At volume 50 the gain is 0.5 * 0.5, which gives
    // 819 for the music and 500 for the effect of 2000.
    struct Case {
        int musicVolume, soundVolume;
        int16_t music, effect;   // each heard alone
    };
    // The volume is squared: 50 is a quarter, -12 dB.
    const Case cases[] = {
        {100, 100, 3277, 2000}, {50, 100, 819, 2000}, {100, 50, 3277, 500}, {0, 100, 0, 2000}, {100, 0, 3277, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.musicVolume << ", sound " << c.soundVolume);
        Mixer mixer([](int) -> std::unique_ptr<MidiSynth> { return std::make_unique<SteadySynth>(); });
        // Set before the voice and the stream exist, so the volumes must also apply to what is
        // created later.
        mixer.setVolumes(c.musicVolume, c.soundVolume);
        Mixer::Voice* effect = mixer.createVoice(PcmFormat{PcmFormatTag, 1, OutputRate, 2, 16}, 200);
        ASSERT_TRUE(effect && mixer.fillVoice(effect, SteadySamples(100, 2000).data(), 200));
        ASSERT_TRUE(mixer.playVoice(effect));
        std::vector<int16_t> out(2 * 10);
        // The effect is measured alone before a stream is open. This and the next render use 20 of
        // its 100 frames, so it is still sounding when both are measured together.
        mixer.render(out.data(), 10);
        EXPECT_EQ(out[0], c.effect);
        EXPECT_EQ(out[1], c.effect);
        // No buffer is queued and the stream is not restarted. Being open is enough for its
        // synthesiser to be rendered.
        MidiStream* music = mixer.openMidiStream([](MidiMessage, MidiBuffer*) {});
        ASSERT_NE(music, nullptr);
        mixer.render(out.data(), 10);
        // The tolerance of 1 allows for rounding 3276.8 and 819.2 after the sum.
        EXPECT_NEAR(out[0], c.music + c.effect, 1);
        // Releasing the voice cuts it off in mid-play, which leaves the music to be measured
        // alone.
        mixer.releaseVoice(effect);
        mixer.render(out.data(), 10);
        EXPECT_NEAR(out[0], c.music, 1);
        EXPECT_NEAR(out[1], c.music, 1);
        mixer.closeMidiStream(music);
    }
}

}   // namespace
