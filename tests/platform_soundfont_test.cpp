/*
 * Checks that a soundfont which cannot be loaded gives no synthesiser and a single message, and
 * that a usable one loads silently.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fluid_synth.h"
#include "tests/audio_fixtures.h"
#include "tests/scratch_directory.h"

namespace {

constexpr const char* DebianSoundfont = "/usr/share/sounds/sf2/default-GM.sf2";

TEST(Soundfont, AChosenOneThatCannotBeLoadedIsNamedOnceAndGivesNoMusic) {
    ScratchDirectory play(false);
    // Each file fails in its own way: samples without any header, a RIFF file of another kind, and
    // below a directory with a soundfont's name.
    WriteBytes("junk.sf2", ConstantSamples(3000, 0x1234));
    WriteBytes("song.sf2", RiffFile("RMID", {{"data", ConstantSamples(8, 0)}}));
    std::filesystem::create_directory("folder.sf2");
    for (const char* path : {"missing.sf2", "junk.sf2", "song.sf2", "folder.sf2"}) {
        SCOPED_TRACE(path);
        ChooseSoundfont(path);
        testing::internal::CaptureStderr();
        EXPECT_EQ(MakeFluidSynth(44100), nullptr);
        // Both calls fall into one capture whose expected text has a single line, so the second
        // has to fail silently.
        EXPECT_EQ(MakeFluidSynth(44100), nullptr) << "asked again, as when the music starts again";
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "zorvex: cannot load the soundfont " + std::string(path) + "; playing without music\n");
    }
    // The choice outlasts the test, so the last bad path must not stay chosen.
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

}   // namespace
