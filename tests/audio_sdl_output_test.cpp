// The real SDL output, recorded through SDL's disk driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/mids_song.h"
#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "platform/sdl_audio_output.h"
#include "tests/audio_fixtures.h"
#include "tests/scratch_directory.h"

namespace {

// Plays one effect at the far left through the real SDL output, lets SDL's disk driver write the
// mix to a file and checks the first sounding frame in that file. The recording is raw interleaved
// 16-bit stereo, which ReadRecording loads whole.
std::vector<int16_t> ReadRecording(const char* name) {
    std::ifstream file(name, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t sample;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
}

TEST(SdlAudioOutput, AnEffectAtColumnZeroSoundsLouderOnTheLeft) {
    ScratchDirectory play(false);
    WriteEffectFiles();
    // SDL reads both variables when its audio starts, so they must be set before the output is
    // constructed.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "recording.raw", 1);
    ResetGameRecords();
    {
        // The inner block destroys the output before the recording is read back.
        SdlAudioOutput output;
        ASSERT_TRUE(output.isOpen()) << output.error();
        audioOutput = &output;
        appFlags.soundAvailable = LoadSoundEffects();
        ASSERT_TRUE(appFlags.soundAvailable);
        // The disk driver plays in real time, silence while the effects load: wait
        // until the effect has been written out after what was there when it started.
        const uintmax_t wanted =
            std::filesystem::file_size("recording.raw") + uintmax_t{EffectFrames} * 4 + 4 * OutputBufferFrames * 4;
        PlaySoundEffect(SoundGameOver, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The target allows 4 bytes for each frame of the effect and four output buffers on top.
        // The deadline ends the wait if the file stops growing.
        while (std::filesystem::file_size("recording.raw") < wanted && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        DestroySoundDevice();
        audioOutput = nullptr;
    }
    const std::vector<int16_t> samples = ReadRecording("recording.raw");
    // Moves in steps of two, so it stays on a left sample and first + 1 is the right sample of the
    // same frame.
    size_t first = 0;
    while (first < samples.size() && samples[first] == 0) first += 2;
    // A recording of pure silence takes first to the end and fails here, before the reads below.
    ASSERT_LT(first + EffectFrames, samples.size()) << "the effect was not recorded";
    EXPECT_EQ(samples[first], EffectLevel(SoundGameOver));
    EXPECT_NEAR(samples[first + 1], EffectLevel(SoundGameOver) * 0.0316, 1.0) << "30 dB down on the right";
}

// A game whose audio device cannot open: the effects are silent, and the
// music is left to a system stream that needs no device (Windows' MIDI
// stream; none on Linux), never to the mixer's own, which nothing would play.
TEST(SdlAudioOutput, WithoutADeviceMakesNoEffectsAndNoMusicOfItsOwn) {
    ScratchDirectory play(false);
    WriteEffectFiles();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ResetGameRecords();
    SdlAudioOutput output;
    ASSERT_FALSE(output.isOpen());
    audioOutput = &output;
    EXPECT_FALSE(LoadSoundEffects());
    DestroySoundDevice();
    EXPECT_EQ(output.openMusicStream(OnBufferDone), nullptr);
    audioOutput = nullptr;
}

}   // namespace
