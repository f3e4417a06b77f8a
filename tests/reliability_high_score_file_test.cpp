// Faults found by fuzzing the high-score file, kept fixed.
#include <gtest/gtest.h>

#include "ui/high_score_file.h"
#include "ui/high_scores.h"

namespace {

constexpr uint32_t LargestStoredScore = 255 * 62500 + 249 * 250 + 249;

// Digits 250..255 are outside base 250: a damaged file's top place could read
// as more than three digits hold, and the next save wrapped it to a small score.
TEST(HighScoreFileFaults, ScoreBeyondTheDigitsStaysTheLargestThroughLoadAndSave) {
    uint8_t bytes[HighScoreFileSize] = {};
    uint8_t* digits = bytes + 8 * HighScoreRecordSize + 32;
    digits[0] = 255;
    digits[1] = 255;
    digits[2] = 16;
    HighScoreTable table;
    DecodeHighScores(bytes, table);
    EXPECT_EQ(table.entries[8].finalScore, LargestStoredScore);

    for (uint32_t score : {LargestStoredScore + 1, 16001266u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(testing::Message() << "score " << score);
        table.entries[8].finalScore = score;
        uint8_t written[HighScoreFileSize];
        EncodeHighScores(table, written);
        HighScoreTable back;
        DecodeHighScores(written, back);
        EXPECT_EQ(back.entries[8].finalScore, LargestStoredScore);
    }
}

}   // namespace
