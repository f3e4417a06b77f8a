// Reading the effects' WAVE files.
#include <gtest/gtest.h>

#include "audio/wave_file.h"
#include "tests/audio_fixtures.h"
#include "tests/scratch_directory.h"

namespace {

// The LIST and junk chunks have odd sizes, 3 and 1 bytes, so fmt and data are found only if the
// reader steps over unknown chunks by the right length. Two channels of 8 bits give a block of 2
// bytes, and 22050 * 2 = 44100 bytes per second.
TEST(WaveFile, ReadsTheFormatRecordAndTheSamples) {
    ScratchDirectory play(false);
    const Bytes samples = {1, 2, 3, 4, 5, 6};
    WriteBytes("sound.wav",
               RiffFile("WAVE",
                        {{"LIST", {9, 9, 9}}, {"fmt ", PcmFormatBody(2, 22050, 8)}, {"junk", {7}}, {"data", samples}}));
    const WaveFile wave("sound.wav");
    ASSERT_TRUE(wave.isValid());
    EXPECT_EQ(wave.format().formatTag, 1);
    EXPECT_EQ(wave.format().channels, 2);
    EXPECT_EQ(wave.format().samplesPerSecond, 22050u);
    EXPECT_EQ(wave.format().averageBytesPerSecond, 44100u);
    EXPECT_EQ(wave.format().blockAlign, 2);
    EXPECT_EQ(wave.format().bitsPerSample, 8);
    ASSERT_EQ(wave.dataSize(), samples.size());
    EXPECT_EQ(Bytes(wave.data(), wave.data() + wave.dataSize()), samples);
}

TEST(WaveFile, ASixteenByteFormatChunkTakesItsLastFieldFromTheBytesAfterIt) {
    ScratchDirectory play(false);
    // The "data" chunk id follows the 16-byte body: 'd' 'a' read as the extra size.
    WriteBytes("sound.wav", RiffFile("WAVE", {{"fmt ", PcmFormatBody(1, 22050, 16)}, {"data", {0, 0}}}));
    const WaveFile wave("sound.wav");
    ASSERT_TRUE(wave.isValid());
    // Little-endian: 'd' (0x64) is the low byte and 'a' (0x61) the high one, so the field reads
    // 0x6164.
    EXPECT_EQ(wave.format().extraSize, 'd' | 'a' << 8);
    EXPECT_EQ(wave.format().bitsPerSample, 16);
    EXPECT_EQ(wave.dataSize(), 2u);
}

TEST(WaveFile, ADataChunkRunningPastTheEndLoadsItsStatedSizeWithSilenceBeyond) {
    ScratchDirectory play(false);
    // The chunk holds 4 bytes but its header states 4000, so the last 3996 must read as zero.
    WriteBytes("sound.wav", RiffFile("WAVE", {{"fmt ", PcmFormatBody(1, 22050, 16)}, {"data", {5, 6, 7, 8}, 4000}}));
    const WaveFile wave("sound.wav");
    ASSERT_TRUE(wave.isValid());
    // An assertion, not an expectation: the ranges below read 4000 bytes from data().
    ASSERT_EQ(wave.dataSize(), 4000u);
    EXPECT_EQ(Bytes(wave.data(), wave.data() + 4), (Bytes{5, 6, 7, 8}));
    EXPECT_EQ(Bytes(wave.data() + 4, wave.data() + 4000), Bytes(3996, 0));
}

TEST(WaveFile, RejectsFilesWithoutAWaveFormatAndSamplesInOrder) {
    struct Case {
        const char* what;
        Bytes file;
    };
    const Bytes format = PcmFormatBody(1, 22050, 16);
    Bytes cutShort = RiffFile("WAVE", {{"fmt ", format}, {"data", {1, 2}}});
    // The file ends in an 8-byte chunk header and 2 samples; dropping 6 of those 10 bytes leaves
    // the id "data" without its size.
    cutShort.resize(cutShort.size() - 6);
    // Each case breaks one condition. The last also overstates its data size, as the 4000-byte
    // test does, but by nearly 4 GiB, which must be refused rather than filled with silence.
    const Case cases[] = {
        {"data before fmt", RiffFile("WAVE", {{"data", {1, 2}}, {"fmt ", format}})},
        {"no data chunk", RiffFile("WAVE", {{"fmt ", format}})},
        {"no fmt chunk", RiffFile("WAVE", {{"data", {1, 2}}})},
        {"another form", RiffFile("AVI ", {{"fmt ", format}, {"data", {1, 2}}})},
        {"not RIFF", Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"empty file", Bytes{}},
        {"cut inside the data header", cutShort},
        {"samples far beyond any effect", RiffFile("WAVE", {{"fmt ", format}, {"data", {}, 0xFFFFFFF0}})},
    };
    ScratchDirectory play(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("sound.wav", c.file);
        EXPECT_FALSE(WaveFile("sound.wav").isValid());
    }
    // No case wrote this name, so the open itself fails.
    EXPECT_FALSE(WaveFile("missing.wav").isValid());
}

}   // namespace
