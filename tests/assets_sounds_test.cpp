/*
 * Checks the sound effects: their wave format, length, peak, edges and relative loudness, and the
 * frequency content of one of them. Loudness is gathered over the whole set first, since an effect
 * is judged against the median.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/asset_readers.h"

namespace {

// Root mean square as a share of full scale, 0 to 1. The samples must not be empty, as the sum is
// divided by their number.
float Rms(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s) sum += double(v) * v;
    return float(std::sqrt(sum / double(s.size())) / 32768.0);
}

TEST(AssetSounds, EveryEffectIsShortCleanMonoPcm) {
    std::vector<float> loudness;
    for (int n = 3; n <= 13; ++n) {
        SCOPED_TRACE(testing::Message() << "zorvex.p" << n);
        Wave w = ParseWave(ReadBytes(DataPath(n)));
        ASSERT_EQ(w.error, "");
        EXPECT_EQ(w.formatTag, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.sampleRate, 22050u);
        EXPECT_EQ(w.bitsPerSample, 16);
        EXPECT_EQ(w.blockAlign, 2);
        EXPECT_EQ(w.byteRate, 44100u);
        ASSERT_FALSE(w.samples.empty());
        float seconds = float(w.samples.size()) / 22050.0f;
        // The level fanfare and the game-over phrase may be longer than the rest.
        EXPECT_LT(seconds, n >= 12 ? 3.0f : 0.5f);
        int peak = 0;
        // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
        for (int16_t v : w.samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_LE(peak, 23300) << "peaks above -3 dBFS";
        EXPECT_GE(peak, 8000) << "too quiet";
        EXPECT_LT(std::abs(int(w.samples.front())), 400) << "clicks at the start";
        EXPECT_LT(std::abs(int(w.samples.back())), 400) << "clicks at the end";
        loudness.push_back(Rms(w.samples));
    }
    std::vector<float> sorted = loudness;
    std::sort(sorted.begin(), sorted.end());
    // Eleven effects give the sixth in order.
    float median = sorted[sorted.size() / 2];
    // Eight decibels either way is a factor of about 2.5. Index 0 is effect file 3.
    for (size_t i = 0; i < loudness.size(); ++i)
        EXPECT_NEAR(20 * std::log10(loudness[i] / median), 0, 8)
            << "effect " << i << " is far louder or quieter than the rest";
}

double Energy(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return sum;
}

// The bug's squelch must carry over the bounces: a good part of it lies where
// the ear is keenest, not all below 1 kHz.
TEST(AssetSounds, TheSquelchHasPresenceBetweenOneAndFourKilohertz) {
    Wave w = ParseWave(ReadBytes(DataPath(8)));
    ASSERT_EQ(w.error, "");
    std::vector<float> samples(w.samples.begin(), w.samples.end());
    double band = Energy(Filtered(Filtered(samples, 1000, true), 4000, false));
    // A ratio of energies, so the sample scale cancels out and needs no normalising.
    EXPECT_GE(band / Energy(samples), 0.15) << "the squelch is all low rumble";
}

}   // namespace
