// The soundfont loads beside the game: neither the audio thread nor the menu
// waits for it, and the song starts from its beginning once it is in.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "app/shell.h"
#include "audio/music_player.h"
#include "core/game_state.h"
#include "doubles/headless_audio_output.h"
#include "doubles/headless_window.h"
#include "platform/fluid_synth.h"
#include "platform/keys.h"
#include "tests/audio_fixtures.h"
#include "tests/scratch_directory.h"

namespace {

constexpr const char* Soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Holds every read of a soundfont until the test opens it (or a long while
// passes, so a fault fails the test instead of hanging it), and notes who read.
struct ReadGate {
    std::mutex lock;
    std::condition_variable opened;
    bool open = false;
    bool timedOut = false;
    int held = 0;
    std::set<std::thread::id> readers;
};
ReadGate gate;

void HoldRead() {
    std::unique_lock<std::mutex> guard(gate.lock);
    gate.readers.insert(std::this_thread::get_id());
    ++gate.held;
    if (!gate.opened.wait_for(guard, std::chrono::seconds(20), [] { return gate.open; })) gate.timedOut = true;
}

// Two seconds of one held note on a square lead.
Bytes LongNoteSong() {
    return MidsFileBytes(
        96, 64, NoStreamId,
        {StoredEvents(
            {{0, MidiEventWord(MidiEventShortMessage, 0xC0 | 80 << 8)}, {0, NoteOn(0, 60, 100)}, {384, NoteOff(0, 60)}},
            false)});
}

class SoundfontLoading : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(Soundfont)) GTEST_SKIP() << "TimGM6mb is not installed";
        WriteBytes("song.mid", LongNoteSong());
        ChooseSoundfont(Soundfont);
        {
            std::lock_guard<std::mutex> guard(gate.lock);
            gate.open = gate.timedOut = false;
            gate.held = 0;
            gate.readers.clear();
        }
        WatchSoundfontReads(HoldRead);
        audioOutput = &output;
    }
    void TearDown() override {
        Open();
        StopMusic();
        audioOutput = nullptr;
        WatchSoundfontReads(nullptr);
        ChooseSoundfont("");
    }
    void Open() {
        std::lock_guard<std::mutex> guard(gate.lock);
        gate.open = true;
        gate.opened.notify_all();
    }
    // Waits until the loader has come to its first read; as WaitForMusic, no longer
    // than five seconds, and not at all while there is no song to load for.
    bool LoaderHeld() {
        for (int poll = 0; poll < 500 && musicPlayer; ++poll) {
            {
                std::lock_guard<std::mutex> guard(gate.lock);
                if (gate.held > 0) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // The loader is stuck in a read, and has been the whole time.
    bool StillLoading() {
        std::lock_guard<std::mutex> guard(gate.lock);
        return gate.held > 0 && !gate.open && !gate.timedOut;
    }
    bool ReadOnThisThread() {
        std::lock_guard<std::mutex> guard(gate.lock);
        return gate.readers.count(std::this_thread::get_id()) > 0;
    }

    ScratchDirectory play;
    HeadlessAudioOutput output;
};

TEST_F(SoundfontLoading, TheAudioThreadNeverWaitsAndTheSongThenStartsFromItsBeginning) {
    ASSERT_TRUE(StartMusic("song.mid"));
    ASSERT_TRUE(LoaderHeld());
    output.capture(OutputRate);   // this thread stands in for the audio thread
    EXPECT_TRUE(StillLoading()) << "a second of sound was mixed while the soundfont loaded";
    EXPECT_FALSE(output.musicReady());
    for (int16_t sample : output.captured()) ASSERT_EQ(sample, 0);

    Open();
    ASSERT_TRUE(WaitForMusic(output));
    output.clearCapture();
    output.capture(OutputRate);
    const std::vector<int16_t> late = output.captured();
    EXPECT_FALSE(ReadOnThisThread()) << "the song's instruments were read on the audio thread";

    // The same song on a synthesiser that was never held up.
    StopMusic();
    HeadlessAudioOutput fresh;
    audioOutput = &fresh;
    ASSERT_TRUE(StartMusic("song.mid"));
    ASSERT_TRUE(WaitForMusic(fresh));
    fresh.capture(OutputRate);
    StopMusic();
    audioOutput = &output;
    EXPECT_EQ(late, fresh.captured()) << "the song did not start from its beginning";
}

TEST_F(SoundfontLoading, TheMenuShowsAndMusicCanBeSwitchedOffAndOnBeforeTheSoundfontIsIn) {
    std::filesystem::remove(MusicFileName);   // a link to the generated song: replaced, not written through
    WriteBytes(MusicFileName, LongNoteSong());
    ResetGameRecords();
    HeadlessWindow window;
    gameWindow = &window;
    ASSERT_TRUE(StartUp());
    ASSERT_TRUE(LoaderHeld());
    for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(RunOnePass());
    EXPECT_GT(window.framesPresented(), 0);
    EXPECT_TRUE(StillLoading()) << "the menu waited for the soundfont";
    EXPECT_EQ(appFlags.musicPlaying, 1);
    // M twice while it loads: off, then on again from the start.
    for (int press = 0; press < 2; ++press) {
        window.push(Event{EventKeyDown, VkM, false});
        ASSERT_TRUE(RunOnePass());
    }
    EXPECT_EQ(appFlags.musicPlaying, 1);
    EXPECT_TRUE(StillLoading());
    Open();
    EXPECT_TRUE(WaitForMusic(output));
    output.capture(OutputRate / 2);
    double peak = 0;
    for (int16_t sample : output.captured()) peak = std::max(peak, std::abs(static_cast<double>(sample)));
    EXPECT_GT(peak, 1000.0) << "the song sounds once the soundfont is in";
    Shutdown();
    gameWindow = nullptr;
}

}   // namespace
