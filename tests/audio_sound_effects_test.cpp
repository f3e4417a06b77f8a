// The eleven effects: loading into slots, panning by column, the S switch.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "doubles/headless_audio_output.h"
#include "mixing/mixer.h"
#include "tests/audio_fixtures.h"
#include "tests/scratch_directory.h"

namespace {

class SoundEffects : public testing::Test {
protected:
    void SetUp() override {
        ResetGameRecords();
        WriteEffectFiles();
        audioOutput = &output;
    }
    void TearDown() override {
        DestroySoundDevice();
        audioOutput = nullptr;
    }
    // Loading is kept out of SetUp so that a test can damage a file or take the output away first.
    // A failed ASSERT here leaves this helper but does not end the calling test.
    void Start() {
        appFlags.soundAvailable = LoadSoundEffects();
        ASSERT_TRUE(appFlags.soundAvailable);
    }
    // The left and right samples of captured frame `frame`.
    std::pair<int, int> FrameAt(size_t frame) const {
        // Samples are interleaved, left then right: frame 5 is at indices 10 and 11.
        return {output.captured()[frame * 2], output.captured()[frame * 2 + 1]};
    }

    ScratchDirectory play{false};
    HeadlessAudioOutput output;
};

TEST_F(SoundEffects, EachEffectLoadsFromItsFileIntoTheSlotAfterItsNumber) {
    EXPECT_STREQ(SoundEffectFileName(SoundBallBounce), "zorvex.p03");
    EXPECT_STREQ(SoundEffectFileName(SoundBugMeetsArrow), "zorvex.p08");
    EXPECT_STREQ(SoundEffectFileName(SoundGameOver), "zorvex.p13");
    Start();
    EXPECT_EQ(soundDevice->bufferCount(), SoundEffectCount);
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        SCOPED_TRACE(effect);
        // Slots count from 1, which leaves 0 to mean that no buffer was loaded.
        EXPECT_EQ(effectBuffers[effect], effect + 1);
        output.clearCapture();
        PlaySoundEffect(static_cast<SoundEffect>(effect), CentreColumn);
        output.capture(EffectFrames);   // to its end, so the next one sounds alone
        EXPECT_EQ(FrameAt(5), std::make_pair(int{EffectLevel(effect)}, int{EffectLevel(effect)}));
    }
}

TEST_F(SoundEffects, LoadingStopsAtTheFirstEffectThatFailsAndSilencesThemAll) {
    struct Case {
        const char* what;
        SoundEffect broken;
        Bytes contents;      // empty: the file is missing
        const char* fault;   // as the one line on stderr names it, after the file's name
    };
    const Case cases[] = {
        {"first file missing", SoundBallBounce, {}, "cannot be opened (No such file or directory): it is not in "},
        {"a middle file missing",
         SoundBugMeetsArrow,
         {},
         "cannot be opened (No such file or directory): it is not in "},
        {"last file not a WAVE file", SoundGameOver, Bytes(64, 'x'), "is not a WAVE file of sound the game can play"},
        {"24-bit samples", SoundInterrupt,
         RiffFile("WAVE", {{"fmt ", PcmFormatBody(1, 22050, 24)}, {"data", Bytes(9)}}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case calls SetUp itself to write the effect files afresh, undoing the damage of the
        // case before. The TearDown at the end of the loop destroys that case's sound device.
        SetUp();
        const char* name = SoundEffectFileName(c.broken);
        if (c.contents.empty())
            std::filesystem::remove(name);
        else
            WriteBytes(name, c.contents);
        testing::internal::CaptureStderr();
        appFlags.soundAvailable = LoadSoundEffects();
        const std::string said = testing::internal::GetCapturedStderr();
        // A position of 0 means that the message begins with this text. The 24-bit case gives no
        // fault text, so there just the prefix and the file name are checked.
        EXPECT_EQ(said.find(std::string("zorvex: sound file ") + name + " " + c.fault), 0u) << said;
        // The first newline is also the last character, so exactly one line was written.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        EXPECT_NE(said.find("; the game plays without sound effects\n"), std::string::npos) << said;
        EXPECT_FALSE(appFlags.soundAvailable);
        // Files load in the order of their numbers, so the count equals the number of the broken
        // effect. With zorvex.p08 broken, the five effects zorvex.p03 to zorvex.p07 have buffers
        // and the rest keep slot 0.
        EXPECT_EQ(soundDevice->bufferCount(), c.broken);
        for (int effect = c.broken; effect < SoundEffectCount; ++effect) EXPECT_EQ(effectBuffers[effect], 0);
        output.clearCapture();
        // In all cases but the first the bounce did get a buffer. It must stay silent all the
        // same, because soundAvailable is off.
        PlaySoundEffect(SoundBallBounce, 0);
        output.capture(100);
        EXPECT_EQ(FrameAt(50), std::make_pair(0, 0));
        TearDown();
    }
}

TEST_F(SoundEffects, WithoutAnAudioOutputNothingLoads) {
    audioOutput = nullptr;
    EXPECT_FALSE(LoadSoundEffects());
    // The device object exists even after a failed load, so it can be asked for its state.
    EXPECT_FALSE(soundDevice->isReady());
    EXPECT_EQ(soundDevice->bufferCount(), 0);
}

TEST_F(SoundEffects, SlotsAreHandedOutInCreationOrderUpToOneHundred) {
    // A device of the test's own, apart from the global soundDevice, so its slots start empty.
    SoundDevice device(&output);
    const WaveFile wave(SoundEffectFileName(SoundBallBounce));
    ASSERT_TRUE(wave.isValid());
    WriteBytes("odd.wav", RiffFile("WAVE", {{"fmt ", PcmFormatBody(3, 22050, 16)}, {"data", Bytes(6)}}));
    const WaveFile unsupported("odd.wav");
    // The file is well formed as a WAVE file, but createBuffer refuses its format. It returns 0
    // and uses up no slot, so the next good buffer still gets slot 1.
    ASSERT_TRUE(unsupported.isValid());
    EXPECT_EQ(device.createBuffer(unsupported), 0);
    EXPECT_EQ(device.bufferCount(), 0);
    for (int slot = 1; slot <= SoundDevice::MaxSoundBuffers; ++slot) ASSERT_EQ(device.createBuffer(wave), slot);
    EXPECT_EQ(device.createBuffer(wave), 0);
    EXPECT_EQ(device.bufferCount(), 100);
    // The two numbers just outside the valid range of 1 to 100.
    for (int slot : {0, 101}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(device.fillBuffer(wave, slot));
        EXPECT_FALSE(device.play(slot));
    }
    EXPECT_TRUE(device.fillBuffer(wave, 100));
    EXPECT_TRUE(device.play(100));
}

TEST_F(SoundEffects, ThePanFollowsTheBoardColumnOnTheDecibelScale) {
    struct Case {
        int column;
        int pan;
        double left, right;   // channel gains
    };
    // Pan is in hundredths of a decibel, and the channel on the far side gets a gain of 10^(-|pan|
    // / 2000). The cases imply a centre of 25 and 120 per column: column 0 gives -25 * 120 =
    // -3000, or 30 dB down, a gain of about 0.0316. Column 49 gives 24 * 120 = 2880, about 0.0363
    // on the left. The near side stays at 1.
    const Case cases[] = {
        {0, -3000, 1.0, std::pow(10.0, -1.5)},
        {CentreColumn, 0, 1.0, 1.0},
        {49, 2880, std::pow(10.0, -1.44), 1.0},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const ChannelGains gains = PanGains((c.column - CentreColumn) * PanPerColumn);
        EXPECT_NEAR(gains.left, c.left, 1e-5);
        EXPECT_NEAR(gains.right, c.right, 1e-5);
        EXPECT_EQ((c.column - CentreColumn) * PanPerColumn, c.pan);
        output.clearCapture();
        PlaySoundEffect(SoundLevelComplete, c.column);
        output.capture(EffectFrames);   // to its end, so the next one sounds alone
        const auto [left, right] = FrameAt(50);
        // The tolerance of one sample step covers rounding to whole samples.
        EXPECT_NEAR(left, EffectLevel(SoundLevelComplete) * c.left, 1.0);
        EXPECT_NEAR(right, EffectLevel(SoundLevelComplete) * c.right, 1.0);
    }
    // At the end of the scale the far channel is exactly 0, not the 0.00001 that the formula would
    // give, and a pan beyond the end is silent as well.
    EXPECT_EQ(PanGains(-10000).right, 0.0f);
    EXPECT_EQ(PanGains(12000).left, 0.0f);
}

TEST_F(SoundEffects, SoundOnAndSoundAvailableGateEveryEffect) {
    struct Case {
        int available, on;
        bool heard;
    };
    // The first case comes back at the end to show that the effect sounds again once both flags
    // are set, without being reloaded.
    const Case cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {1, 1, true}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "available " << c.available << " on " << c.on);
        appFlags.soundAvailable = c.available;
        appFlags.soundOn = static_cast<uint8_t>(c.on);
        output.clearCapture();
        PlaySoundEffect(SoundMenuChoice, CentreColumn);
        // The ten extra frames reach past the end of the effect, so a looping buffer would be
        // heard there.
        output.capture(EffectFrames + 10);
        EXPECT_EQ(FrameAt(0).first, c.heard ? EffectLevel(SoundMenuChoice) : 0);
        EXPECT_EQ(FrameAt(EffectFrames + 5).first, 0) << "the effect plays once";
    }
}

TEST_F(SoundEffects, ReplayingAnEffectRestartsItWhileDifferentEffectsOverlap) {
    Start();
    PlaySoundEffect(SoundBallBounce, CentreColumn);
    // Captures add up until they are cleared, so the second bounce and the trail effect both begin
    // at frame 1000.
    output.capture(1000);
    PlaySoundEffect(SoundBallBounce, CentreColumn);
    PlaySoundEffect(SoundTrailClosed, CentreColumn);
    output.capture(EffectFrames + 10);
    const int both = EffectLevel(SoundBallBounce) + EffectLevel(SoundTrailClosed);
    EXPECT_GT(FrameAt(1000).first, both) << "the interrupted bounce fades out under the new one";
    EXPECT_EQ(FrameAt(1000 + RestartFadeFrames).first, both);
    // Had the bounce carried on instead of restarting, it would have ended at frame EffectFrames
    // and left the trail effect alone here.
    EXPECT_EQ(FrameAt(1000 + EffectFrames - 1).first, both) << "the bounce started again from its first sample";
    EXPECT_EQ(FrameAt(1000 + EffectFrames).first, 0);
}

}   // namespace

namespace {

TEST(GeneratedSoundEffects, AllElevenLoadAndSoundFromTheirSide) {
    ScratchDirectory play;
    HeadlessAudioOutput output;
    audioOutput = &output;
    ResetGameRecords();
    appFlags.soundAvailable = LoadSoundEffects();
    ASSERT_TRUE(appFlags.soundAvailable) << "the generated effects do not load";
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        SCOPED_TRACE(SoundEffectFileName(static_cast<SoundEffect>(effect)));
        output.clearCapture();
        PlaySoundEffect(static_cast<SoundEffect>(effect), 0);
        output.capture(OutputRate * 3);
        // The peak of each channel over the whole capture, since generated effects, unlike the
        // test's own, have no fixed level to compare with.
        double left = 0, right = 0;
        for (size_t i = 0; i < output.captured().size(); i += 2) {
            left = std::max(left, std::abs(static_cast<double>(output.captured()[i])));
            right = std::max(right, std::abs(static_cast<double>(output.captured()[i + 1])));
        }
        EXPECT_GT(left, 3000) << "audible";
        // Column 0 pans by -3000, so the right peak should be 10^-1.5, about 0.0316, of the left.
        // A left peak of 3000 leaves about 95 on the right, where rounding to whole samples moves
        // the ratio far less than the tolerance.
        EXPECT_NEAR(right / left, std::pow(10.0, -1.5), 0.005) << "30 dB down on the right";
    }
    // The device goes first, while the local output it plays through still exists.
    DestroySoundDevice();
    audioOutput = nullptr;
}

}   // namespace
