// The game's effects and music through the mix: the level of a single effect,
// and a sum that never reaches full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "audio/wave_file.h"
#include "core/game_state.h"
#include "doubles/headless_audio_output.h"
#include "mixing/peak_limiter.h"
#include "tests/audio_fixtures.h"
#include "tests/scratch_directory.h"

namespace {

// Plays the effects, alone and then all together over the music, through a headless output and
// measures the captured samples. The fixture loads the effects through the game's own calls, and
// EffectSamples reads the same files directly, so the captured level can be compared with its
// source. The second test uses those samples to find where each effect peaks and times the starts
// so that the peaks coincide.
double Decibels(double ratio) { return 20 * std::log10(ratio); }

class Mix : public testing::Test {
protected:
    void SetUp() override {
        ResetGameRecords();
        // Has to be set before LoadSoundEffects, which loads nothing without an output.
        audioOutput = &output;
        appFlags.soundAvailable = LoadSoundEffects();
        ASSERT_TRUE(appFlags.soundAvailable) << "the generated effects do not load";
    }
    void TearDown() override {
        StopMusic();
        // The device goes while the output it plays through is still registered and alive.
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
    // Two bytes form one little-endian sample, and the cast restores its sign: 0x18, 0xFC becomes
    // 0xFC18, which is -1000. An odd last byte is ignored. Inside this namespace the function
    // hides the fixtures' constant of the same name.
    for (uint32_t i = 0; i + 1 < file.dataSize(); i += 2)
        samples.push_back(static_cast<int16_t>(file.data()[i] | file.data()[i + 1] << 8));
    return samples;
}

// An empty list gives 0, since the divisor is at least 1.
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
        // The output runs at twice the files' 22050 samples per second, so each source sample
        // takes two frames. Capturing the full length also ends this effect before the next one
        // starts.
        output.capture(static_cast<int>(source.size() * 2));
        std::vector<float> left;
        // Captured samples alternate left and right. A centred effect has the same gain on both
        // sides, so the left one is enough.
        for (size_t i = 0; i < output.captured().size(); i += 2) left.push_back(output.captured()[i]);
        EXPECT_NEAR(Decibels(Rms(left) / Rms(source)), 0, 1.0);
    }
}

// The largest change from one frame of the left channel to the next.
int LargestStep(const std::vector<int16_t>& stereo) {
    int largest = 0;
    for (size_t i = 2; i < stereo.size(); i += 2) largest = std::max(largest, std::abs(stereo[i] - stereo[i - 2]));
    return largest;
}

TEST_F(Mix, AnEffectStartedAgainWhileItSoundsDoesNotClick) {
    // Each effect is restarted where its own samples are loudest, where a cut
    // would step furthest: the squelch a bug makes on the arrow (restarted at
    // every hit), the quick bounce, and the long falling game-over phrase.
    for (SoundEffect sound : {SoundBugMeetsArrow, SoundBallBounce, SoundGameOver}) {
        SCOPED_TRACE(SoundEffectFileName(sound));
        const std::vector<float> source = EffectSamples(sound);
        const auto loudest =
            std::max_element(source.begin(), source.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
        // The effects play at 22,050 Hz, the mix at twice that.
        const int restartFrame = static_cast<int>(loudest - source.begin()) * (OutputRate / 22050);
        const int frames = static_cast<int>(source.size()) * (OutputRate / 22050) + OutputRate / 10;
        output.clearCapture();
        PlaySoundEffect(sound, CentreColumn);
        output.capture(frames);
        const int own = LargestStep(output.captured());
        output.clearCapture();
        PlaySoundEffect(sound, CentreColumn);
        output.capture(restartFrame);
        PlaySoundEffect(sound, CentreColumn);
        output.capture(frames);
        // For the few milliseconds of the fade the old sound and the new one sum,
        // so their steps may add a little; a cut steps several times the sound's own.
        EXPECT_LE(LargestStep(output.captured()), own * 5 / 4) << "restarted at frame " << restartFrame;
    }
}

TEST_F(Mix, EveryEffectAtOnceOverTheMusicStaysUnderFullScale) {
    // The busiest mix the game can make: the music, and all eleven effects on
    // one side, started so that their loudest samples fall on the same frame.
    const bool music = StartMusic(MusicFileName);
    output.capture(OutputRate / 2);
    struct Loudest {
        size_t frame;
        SoundEffect effect;
        double peak;
    };
    std::vector<Loudest> effects;
    double sumOfPeaks = 0;
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        const std::vector<float> samples = EffectSamples(static_cast<SoundEffect>(effect));
        const auto loudest = std::max_element(samples.begin(), samples.end(),
                                              [](float a, float b) { return std::abs(a) < std::abs(b); });
        effects.push_back(
            {static_cast<size_t>(loudest - samples.begin()) * 2, static_cast<SoundEffect>(effect), std::abs(*loudest)});
        sumOfPeaks += std::abs(*loudest);
    }
    // A precondition of the test: without such a large sum, staying under the ceiling would show
    // nothing about the limiter.
    ASSERT_GT(sumOfPeaks, 4 * 32768) << "the effects alone would sum far past full scale";
    // The effect whose peak comes latest must start first. With peaks at frames 900, 600 and 100
    // the starts fall at 0, 300 and 800, and all three peak at frame 900.
    std::sort(effects.begin(), effects.end(), [](const Loudest& a, const Loudest& b) { return a.frame > b.frame; });
    for (size_t i = 0; i < effects.size(); ++i) {
        PlaySoundEffect(effects[i].effect, 0);
        // After the last effect there is no next peak, so 0 makes the capture run up to the common
        // peak itself.
        const size_t next = i + 1 < effects.size() ? effects[i + 1].frame : 0;
        output.capture(static_cast<int>(effects[i].frame - next));
    }
    output.capture(3 * OutputRate);
    int peak = 0;
    // Widening to int first lets -32768 become 32768 without overflow. The capture was not
    // cleared, so the music's lead-in is checked too.
    for (int16_t sample : output.captured()) peak = std::max(peak, std::abs(int{sample}));
    EXPECT_LE(peak, PeakLimiter::Ceiling) << (music ? "with" : "without") << " the music";
    RecordProperty("BusiestMixPeak", peak);
    RecordProperty("BusiestMixPeakDbFs", testing::PrintToString(Decibels(peak / 32768.0)));
}

}   // namespace
