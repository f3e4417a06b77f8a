/*
 * Measures the song and the effects as RMS levels in decibels and checks how they balance. The
 * song is parsed from the first data file and played event by event through the synthesiser into a
 * stereo buffer; the effects are read from files 3 to 13. Tests that use the song render it afresh
 * and are skipped when that gives nothing, while those about the effects alone need no
 * synthesiser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include "platform/fluid_synth.h"
#include "tests/asset_readers.h"

// The balance of what the player hears: the song as the game's synthesiser
// plays it with the small soundfont the game installs, against the effects as
// the game plays them (at full level in both ears when centred).

namespace {

constexpr int Rate = 22050;
constexpr const char* SmallSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The floor turns silence into -180 dB instead of minus infinity.
double Decibels(double rms) { return 20 * std::log10(std::max(rms, 1e-9)); }

// Covers [from, to) in samples, not frames; an empty range gives 0 rather than a division by zero.
double RmsOf(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(std::max<size_t>(1, to - from)));
}

std::vector<float> EffectSamples(int number) {
    Wave w = ParseWave(ReadBytes(DataPath(number)));
    std::vector<float> samples;
    // -32768 becomes -1 and 32767 lands just under 1.
    for (int16_t v : w.samples) samples.push_back(float(v) / 32768.0f);
    return samples;
}

// The song rendered once through, interleaved stereo; empty without the soundfont.
std::vector<float> RenderedSong(double& secondsPerPhrase) {
    Mids m = ParseMids(ReadBytes(DataPath(1)));
    EXPECT_EQ(m.error, "");
    ChooseSoundfont(SmallSoundfont);
    std::unique_ptr<MidiSynth> synth = MakeFluidSynth(Rate);
    ChooseSoundfont("");
    std::vector<float> out;
    if (!synth) return out;
    // The soundfont loads beside the caller: select the song's instruments, as a
    // starting stream does, and wait until the synthesiser can play them.
    std::vector<uint32_t> programs;
    for (const StreamEvent& e : m.events) {
        // The low byte is the MIDI status and the next one its first data byte. Program changes
        // (0xC0) and bank selects (0xB0 with controller 0) are kept: 0x30C1 selects program 0x30
        // on the channel numbered 1.
        const uint32_t kind = e.word & 0xF0, controller = e.word >> 8 & 0x7F;
        if ((e.word >> 24 & 0x3F) == 0 && (kind == 0xC0 || (kind == 0xB0 && controller == 0)))
            programs.push_back(e.word & 0xFFFFFF);
    }
    synth->prepare(programs);
    for (int waited = 0; !synth->ready() && waited < 1200; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!synth->ready()) return out;
    // 500000 microseconds a quarter, or 120 beats a minute, is MIDI's tempo until an event sets
    // another.
    double microsPerQuarter = 500000, at = 0;
    secondsPerPhrase = 0;
    auto renderTo = [&](double seconds) {
        // Counting frames from the start of the song keeps the rounding of short deltas from
        // adding up.
        size_t frames = size_t(seconds * Rate);
        if (frames * 2 <= out.size()) return;
        size_t have = out.size() / 2;
        out.resize(frames * 2, 0.0f);
        synth->render(out.data() + have * 2, int(frames - have));
    };
    for (const StreamEvent& e : m.events) {
        // Ticks become seconds at the tempo in force: with 480 ticks a quarter and the starting
        // tempo, 240 ticks last 0.25 s, or 5512 whole frames.
        at += double(e.delta) * microsPerQuarter / 1e6 / m.timeDivision;
        // The sound before this event must be rendered before the event reaches the synthesiser,
        // or it would be heard early.
        renderTo(at);
        int type = (e.word >> 24) & 0x3f;
        if (type == 1)
            microsPerQuarter = e.word & 0xffffff;
        else if (type == 0)
            synth->shortMessage(e.word & 0xffffff);
    }
    // Eight bars of four quarters at the last tempo seen: 16 s at 500000.
    secondsPerPhrase = 8 * 4 * microsPerQuarter / 1e6;
    return out;
}

TEST(AssetMix, TheSongFillsTheStereoFieldAndLoopsWithoutALevelDrop) {
    double secondsPerPhrase = 0;
    std::vector<float> song = RenderedSong(secondsPerPhrase);
    if (song.empty()) GTEST_SKIP() << "no " << SmallSoundfont;
    double mid = 0, side = 0;
    for (size_t i = 0; i + 1 < song.size(); i += 2) {
        // Half the sum is what both ears share, half the difference what sets them apart; equal
        // channels give a side of 0.
        double m = (song[i] + song[i + 1]) / 2, s = (song[i] - song[i + 1]) / 2;
        mid += m * m, side += s * s;
    }
    EXPECT_GE(Decibels(std::sqrt(side / mid)), -12.5) << "the song is nearly mono";
    // Doubling after the cut to whole frames keeps the count even, so both ranges start on a left
    // sample. A 16 s phrase gives 88200.
    size_t bar = size_t(secondsPerPhrase / 8 * Rate) * 2;
    // Keeps the two bars from overlapping and the subtraction below from wrapping.
    ASSERT_GE(song.size(), 2 * bar);
    double first = Decibels(RmsOf(song, 0, bar)), last = Decibels(RmsOf(song, song.size() - bar, song.size()));
    EXPECT_NEAR(last, first, 2.5) << "the loop drops (or jumps) from the last bar into the first";
}

TEST(AssetMix, EveryPhraseOfTheSongSitsWithTheEffects) {
    double secondsPerPhrase = 0;
    std::vector<float> song = RenderedSong(secondsPerPhrase);
    if (song.empty()) GTEST_SKIP() << "no " << SmallSoundfont;
    std::vector<double> effects;
    for (int n = 3; n <= 13; ++n) {
        std::vector<float> s = EffectSamples(n);
        effects.push_back(Decibels(RmsOf(s, 0, s.size())));
    }
    std::sort(effects.begin(), effects.end());
    // The sixth of eleven sorted levels, which one very loud or quiet effect cannot drag away.
    double effect = effects[effects.size() / 2];
    size_t phraseSamples = size_t(secondsPerPhrase * Rate) * 2;
    ASSERT_GE(song.size(), phraseSamples * 4);
    for (size_t phrase = 0; (phrase + 1) * phraseSamples <= song.size(); ++phrase) {
        double level = Decibels(RmsOf(song, phrase * phraseSamples, (phrase + 1) * phraseSamples));
        EXPECT_NEAR(level, effect, 5) << "phrase " << phrase + 1 << " of the song against the effects' median";
    }
}

TEST(AssetMix, TheSongHasWeightBelow250Hz) {
    double secondsPerPhrase = 0;
    std::vector<float> song = RenderedSong(secondsPerPhrase);
    if (song.empty()) GTEST_SKIP() << "no " << SmallSoundfont;
    std::vector<float> mono;
    for (size_t i = 0; i + 1 < song.size(); i += 2) mono.push_back((song[i] + song[i + 1]) / 2);
    // Each band through two passes of the filter, so it falls off steeply enough to measure.
    auto band = [&](double low, double high) {
        std::vector<float> s = mono;
        for (int pass = 0; pass < 2; ++pass) {
            if (low > 0) s = Filtered(s, low, true);
            s = Filtered(s, high, false);
        }
        return Decibels(RmsOf(s, 0, s.size()));
    };
    double low = band(0, 250), middle = band(250, 2000);
    RecordProperty("BelowAgainstMiddleDb", testing::PrintToString(low - middle));
    // Held bass notes and a low voice in the strings bring it level with the middle.
    EXPECT_GE(low - middle, -0.5) << "the bass and the low voices are light against the middle";
}

// Indexed by file number minus 3, so the order must follow the files.
const char* const EffectNames[] = {"BallBounce",     "TrailClosed",   "ArrowBlocked", "BallOnTrail",
                                   "BallMeetsArrow", "BugMeetsArrow", "Interrupt",    "MenuChoice",
                                   "BackToMenu",     "LevelComplete", "GameOver"};

TEST(AssetMix, EveryEffectPlaysOnSmallSpeakersAndEndsInSilence) {
    for (int n = 3; n <= 13; ++n) {
        SCOPED_TRACE(EffectNames[n - 3]);
        std::vector<float> s = EffectSamples(n);
        // More than 20 ms, so taking Rate / 100 samples off the size below cannot wrap.
        ASSERT_GT(s.size(), size_t(Rate / 50));
        double all = RmsOf(s, 0, s.size()), band = RmsOf(Filtered(Filtered(s, 200, true), 4000, false), 0, s.size());
        // Squared RMS is energy. A wholly silent effect gives 0 / 0, which is not a number and
        // fails as well.
        EXPECT_GE(band * band / (all * all), 0.5) << "most of the energy must lie between 200 Hz and 4 kHz";
        EXPECT_LE(Decibels(RmsOf(s, s.size() - Rate / 100, s.size())), -40) << "the last 10 ms are not yet silent";
    }
}

TEST(AssetMix, TheBounceIsQuieterThanTheRareEffects) {
    std::vector<double> others;
    for (int n = 4; n <= 13; ++n) {
        std::vector<float> s = EffectSamples(n);
        others.push_back(Decibels(RmsOf(s, 0, s.size())));
    }
    std::sort(others.begin(), others.end());
    std::vector<float> bounce = EffectSamples(3);
    // Positive when the bounce is quieter. With ten others, the index picks the upper of the two
    // middle levels.
    double below = others[others.size() / 2] - Decibels(RmsOf(bounce, 0, bounce.size()));
    EXPECT_GE(below, 4) << "the bounce, heard about once a second, must sit under the others";
    EXPECT_LE(below, 8) << "but stay audible";
}

}   // namespace
