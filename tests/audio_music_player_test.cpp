// The background music: starting, restarting and stopping the looping song.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>

#include "audio/music_player.h"
#include "build_paths.h"
#include "doubles/headless_audio_output.h"
#include "tests/audio_fixtures.h"
#include "tests/scratch_directory.h"

namespace {

// Two buffers of half a second each: key 60, then key 64.
constexpr int HalfSecond = OutputRate / 2;
// The delta times are in ticks, 96 to a quarter note. Tempo(500000) makes a quarter note half a
// second, so each buffer's 96 ticks last HalfSecond frames. The second buffer sets no tempo and
// relies on the first one's. The program number goes in the second byte of the message: 80 gives
// 0x50C0.
Bytes TwoNoteSong(uint32_t program = 0) {
    return MidsFileBytes(96, 64, NoStreamId,
                         {StoredEvents({{0, Tempo(500000)},
                                        {0, MidiEventWord(MidiEventShortMessage, 0xC0 | program << 8)},
                                        {0, NoteOn(0, 60, 100)},
                                        {96, NoteOff(0, 60)}},
                                       false),
                          StoredEvents({{0, NoteOn(0, 64, 100)}, {96, NoteOff(0, 64)}}, false)});
}

// Takes both channels together. An empty capture yields 0 instead of dividing by zero, and true
// silence gives exactly 0.0, which lets the tests compare with EXPECT_EQ.
double Rms(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

class MusicPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        WriteBytes("song.mid", TwoNoteSong());
        audioOutput = &output;
    }
    // The music stops while audioOutput still points at the fixture's output, which outlives this
    // call.
    void TearDown() override {
        StopMusic();
        audioOutput = nullptr;
    }
    // The synthesiser shares ownership of the log, so the notes it heard stay readable after the
    // music has stopped.
    void UseRecordingSynth() { output.useSynth(std::make_unique<RecordingSynth>(log)); }
    // Frames at which key `key` was struck.
    std::vector<uint64_t> Strikes(int key) const {
        std::vector<uint64_t> frames;
        // The mask drops the top byte of the stored event word, leaving the three MIDI bytes.
        // Velocity is one of them, so a strike counts here only at velocity 100 on channel 0.
        for (const RecordingSynth::Heard& heard : log->heard)
            if (heard.message == (NoteOn(0, key, 100) & 0xFFFFFF)) frames.push_back(heard.frame);
        return frames;
    }

    ScratchDirectory play{false};
    HeadlessAudioOutput output;
    std::shared_ptr<RecordingSynth::Log> log = std::make_shared<RecordingSynth::Log>();
};

TEST_F(MusicPlayerTest, TheSongLoopsOnItsOwnWithTheFirstBufferRightAfterTheLast) {
    UseRecordingSynth();
    ASSERT_TRUE(StartMusic("song.mid"));
    ASSERT_NE(musicPlayer, nullptr);
    // One pass of the song is two half seconds. Three passes and 10 more frames take in the fourth
    // strike of key 60, at frame 6 * HalfSecond, but not the fourth of key 64.
    output.capture(6 * HalfSecond + 10);
    EXPECT_EQ(Strikes(60), (std::vector<uint64_t>{0, 2 * HalfSecond, 4 * HalfSecond, 6 * HalfSecond}));
    EXPECT_EQ(Strikes(64), (std::vector<uint64_t>{HalfSecond, 3 * HalfSecond, 5 * HalfSecond}));
}

TEST_F(MusicPlayerTest, RestartingOrStartingAgainBeginsAtTheFirstBuffer) {
    UseRecordingSynth();
    ASSERT_TRUE(StartMusic("song.mid"));
    // This runs 1000 frames into the second buffer, so key 64 has sounded once before the restart.
    output.capture(HalfSecond + 1000);
    RestartMusic();
    // After the restart key 64 would be due again at frame 2 * HalfSecond + 1000, the first frame
    // past this capture. That is why it is struck just once in the whole test.
    output.capture(HalfSecond);
    EXPECT_EQ(Strikes(60), (std::vector<uint64_t>{0, HalfSecond + 1000}));
    StopMusic();   // M twice in the menu
    EXPECT_EQ(musicPlayer, nullptr);
    // These 1000 frames pass with no stream open and must not show in the next strike's time.
    output.capture(1000);
    ASSERT_TRUE(StartMusic("song.mid"));
    output.capture(10);
    // The synthesiser's clock stood still while no stream was open.
    EXPECT_EQ(Strikes(60).back(), uint64_t{2 * HalfSecond + 1000});
    EXPECT_EQ(Strikes(64), std::vector<uint64_t>{HalfSecond});
}

TEST_F(MusicPlayerTest, StoppedMusicIsSilentAndStaysSoUntilStartedAgain) {
    UseRecordingSynth();
    ASSERT_TRUE(StartMusic("song.mid"));
    output.capture(100);
    // Proves the song was sounding, so that the silence checked after the stop means something.
    ASSERT_EQ(output.captured().back(), 8192);
    StopMusic();
    RestartMusic();   // nothing loaded: nothing to restart
    output.clearCapture();
    output.capture(4 * HalfSecond);
    EXPECT_EQ(Rms(output.captured()), 0.0);
    // The count is taken after two further song lengths, so a stream still running would have
    // added notes to it.
    EXPECT_EQ(log->heard.size(), 2u) << "the program and the first note";

    // With false the song is loaded but not started: musicPlayer exists, yet nothing sounds.
    ASSERT_TRUE(StartMusic("song.mid", false));
    EXPECT_NE(musicPlayer, nullptr);
    RestartMusic();   // a song loaded but not playing stays quiet
    output.capture(4 * HalfSecond);
    EXPECT_EQ(Rms(output.captured()), 0.0);
}

TEST_F(MusicPlayerTest, StartMusicFailsQuietlyWithoutASongOrAnOutput) {
    struct Case {
        const char* what;
        const char* file;
        bool withOutput;
    };
    Bytes broken = TwoNoteSong();
    broken.resize(40);
    WriteBytes("broken.mid", broken);
    const Case cases[] = {
        {"missing file", "missing.mid", true},
        {"broken file", "broken.mid", true},
        {"no audio output", "song.mid", false},
    };
    UseRecordingSynth();
    // The last case uses the good song written by SetUp, so the lack of an output is the one thing
    // that can make it fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audioOutput = c.withOutput ? &output : nullptr;
        EXPECT_FALSE(StartMusic(c.file));
        EXPECT_EQ(musicPlayer, nullptr);
    }
}

TEST_F(MusicPlayerTest, StartingAndStoppingWhileTheAudioThreadPlaysIsRaceFree) {
    UseRecordingSynth();
    std::atomic<bool> running{true};
    std::thread audio([&] {
        std::vector<int16_t> buffer(OutputBufferFrames * 2);
        // Short pieces, so buffers finish and loop while the main thread works.
        while (running) output.render(buffer.data(), 64);
    });
    // No sound is checked here. The rounds make starts, restarts and stops fall at varying points
    // of the other thread's rendering.
    for (int round = 0; round < 30; ++round) {
        ASSERT_TRUE(StartMusic("song.mid"));
        std::this_thread::yield();
        RestartMusic();
        std::this_thread::yield();
        StopMusic();
    }
    // The flag must be cleared before the join, or the audio loop would never end.
    running = false;
    audio.join();
    EXPECT_EQ(musicPlayer, nullptr);
}

TEST_F(MusicPlayerTest, FluidSynthSoundsTheSong) {
    WriteBytes("song.mid", TwoNoteSong(80));   // a square lead
    ASSERT_TRUE(StartMusic("song.mid")) << "is the General MIDI soundfont installed?";
    // The soundfont loads in the background, so a capture made without this wait could hold
    // nothing but silence.
    ASSERT_TRUE(WaitForMusic(output));
    output.capture(2 * HalfSecond);
    EXPECT_GT(Rms(output.captured()), 300.0);
    StopMusic();
    output.clearCapture();
    output.capture(HalfSecond);
    EXPECT_LT(Rms(output.captured()), 1.0) << "stopping leaves no hanging notes";
}

TEST_F(MusicPlayerTest, TheGameSongIsAudibleThroughFluidSynth) {
    const std::filesystem::path song = std::filesystem::path(ZORVEX_DATA_DIR) / MusicFileName;
    if (!std::filesystem::exists(song)) GTEST_SKIP() << "the data files are not generated";
    ASSERT_TRUE(StartMusic(song.string().c_str()));
    ASSERT_TRUE(WaitForMusic(output));
    output.capture(4 * OutputRate);
    EXPECT_GT(Rms(output.captured()), 300.0);
}

}   // namespace
