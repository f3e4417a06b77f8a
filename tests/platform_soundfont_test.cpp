/*
 * Checks which soundfonts can be loaded, what is said about those that cannot, and that a loaded
 * one really sounds. ChooseSoundfont sets a choice that later MakeFluidSynth calls use, so it is
 * shared by the tests, and each calls it again when done. A synthesiser is told by prepare what
 * will be played, polled until ready, and only then sent messages and rendered. Tests that need an
 * installed soundfont are skipped where it is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/fluid_synth.h"
#include "tests/audio_fixtures.h"
#include "tests/scratch_directory.h"

namespace {

constexpr const char* DebianSoundfont = "/usr/share/sounds/sf2/default-GM.sf2";
constexpr const char* SmallSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The loudest sample of a quarter second of `synth` after `message`.
float PeakAfter(MidiSynth& synth, uint32_t message) {
    synth.shortMessage(message);
    // Two floats a frame for stereo; 11025 frames are a quarter of a second at 44100 Hz.
    std::vector<float> mix(2 * 11025, 0.0f);
    synth.render(mix.data(), 11025);
    // Ends the note, so that it cannot add to the peak of the next call.
    synth.silence();
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Soundfont, AChosenOneThatCannotBeLoadedIsNamedOnceAndGivesNoMusic) {
    ScratchDirectory play(false);
    WriteBytes("junk.sf2", ConstantSamples(3000, 0x1234));
    // A well-formed RIFF file, but of another kind than a soundfont, unlike the junk before it.
    WriteBytes("song.sf2", RiffFile("RMID", {{"data", ConstantSamples(8, 0)}}));
    std::filesystem::create_directory("folder.sf2");
    for (const char* path : {"missing.sf2", "junk.sf2", "song.sf2", "folder.sf2"}) {
        SCOPED_TRACE(path);
        ChooseSoundfont(path);
        testing::internal::CaptureStderr();
        EXPECT_EQ(MakeFluidSynth(44100), nullptr);
        EXPECT_EQ(MakeFluidSynth(44100), nullptr) << "asked again, as when the music starts again";
        // Both calls fall within one capture, so a second complaint would break the match with
        // this single line.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "zorvex: cannot load the soundfont " + std::string(path) + "; playing without music\n");
    }
    ChooseSoundfont("");
}

TEST(Soundfont, TheDebianDefaultOrAChosenOneMakesMusic) {
    if (!std::filesystem::exists(DebianSoundfont)) GTEST_SKIP() << "no General MIDI soundfont installed";
    for (const char* path : {"", DebianSoundfont}) {
        SCOPED_TRACE(path);
        ChooseSoundfont(path);
        testing::internal::CaptureStderr();
        EXPECT_NE(MakeFluidSynth(44100), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    ChooseSoundfont("");
}

TEST(Soundfont, AChannelSoundsWhatItChoseOrWhatItStartsOnWhereItSoundsBeforeChoosing) {
    if (!std::filesystem::exists(SmallSoundfont)) GTEST_SKIP() << "TimGM6mb is not installed";
    ChooseSoundfont(SmallSoundfont);
    std::unique_ptr<MidiSynth> synth = MakeFluidSynth(44100);
    ChooseSoundfont("");
    ASSERT_NE(synth, nullptr);
    // Channel 0 plays before it chooses; channel 1 chooses the square lead first.
    synth->prepare({0x90 | 60 << 8 | 100 << 16, 0xC1 | 80 << 8, 0x91 | 60 << 8 | 100 << 16});
    // Waits at most 600 times 50 ms, or 30 seconds, so a synthesiser that never gets ready fails
    // the test instead of hanging it.
    for (int wait = 0; wait < 600 && !synth->ready(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(synth->ready());
    EXPECT_GT(PeakAfter(*synth, 0x90 | 60 << 8 | 100 << 16), 0.01f) << "the instrument every channel starts on";
    // Sent for real now, ahead of channel 1's note: 0xC1 is a program change on that channel, with
    // the program in the second byte.
    synth->shortMessage(0xC1 | 80 << 8);
    EXPECT_GT(PeakAfter(*synth, 0x91 | 60 << 8 | 100 << 16), 0.01f) << "the instrument chosen";
}

}   // namespace
