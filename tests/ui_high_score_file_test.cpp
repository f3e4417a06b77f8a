// "Zorvex.ten": the byte layout, what a damaged or missing file gives (and
// that it is kept), and saving where the directory refuses it.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/scratch_directory.h"
#include "ui/high_score_file.h"
#include "ui/high_scores.h"

namespace {

std::vector<uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const char* path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(HighScoreFile, WritesScoresAsThreeBase250Digits) {
    struct Case { uint32_t score; uint8_t d0, d1, d2; };
    const Case cases[] = {
        {12345, 0, 49, 95}, {70000, 1, 30, 0}, {0, 0, 0, 0}, {62499, 0, 249, 249},
        {255 * 62500 + 249 * 250 + 249, 255, 249, 249},   // the largest the file holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.score);
        HighScoreTable table;
        table.entries[3] = {"Ann", c.score};
        uint8_t bytes[HighScoreFileSize];
        EncodeHighScores(table, bytes);
        const uint8_t* record = bytes + 3 * HighScoreRecordSize;
        EXPECT_EQ(record[32], c.d0);
        EXPECT_EQ(record[33], c.d1);
        EXPECT_EQ(record[34], c.d2);
        HighScoreTable back;
        DecodeHighScores(bytes, back);
        EXPECT_EQ(back.entries[3].finalScore, c.score);
    }
}

TEST(HighScoreFile, RecordHoldsNameZeroAndNothingElse) {
    HighScoreTable table;
    table.entries[0] = {"Bob", 12345};
    uint8_t bytes[HighScoreFileSize];
    EncodeHighScores(table, bytes);
    uint8_t expected[HighScoreRecordSize] = {'B', 'o', 'b'};
    expected[33] = 49;
    expected[34] = 95;
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + HighScoreRecordSize),
              std::vector<uint8_t>(expected, expected + HighScoreRecordSize));
}

TEST(HighScoreFile, NameFieldWithoutZeroReadsAs30AndWritesBackAs29) {
    uint8_t bytes[HighScoreFileSize] = {};
    for (int i = 0; i < 30; ++i) bytes[i] = static_cast<uint8_t>('a' + i % 26);
    bytes[30] = 'X';   // ignored bytes, never part of the name
    bytes[31] = 'Y';
    bytes[35] = 0xFF;
    HighScoreTable table;
    DecodeHighScores(bytes, table);
    EXPECT_EQ(table.entries[0].playerName, "abcdefghijklmnopqrstuvwxyzabcd");
    EXPECT_EQ(table.entries[0].finalScore, 0u);

    uint8_t written[HighScoreFileSize];
    EncodeHighScores(table, written);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(written)), "abcdefghijklmnopqrstuvwxyzabc");
    EXPECT_EQ(written[30], 0);
    EXPECT_EQ(written[35], 0);
}

TEST(HighScoreFile, MissingFileGivesTheDefaultTable) {
    ScratchDirectory play(false);
    highScoreTable.entries[0] = {"Old", 5};
    LoadHighScores();
    for (const HighScoreEntry& entry : highScoreTable.entries) {
        EXPECT_EQ(entry.playerName, "________empty________");
        EXPECT_EQ(entry.finalScore, 0u);
    }
}

TEST(HighScoreFile, SaveAndLoadKeepTheTable) {
    ScratchDirectory play(false);
    ResetHighScores();
    highScoreTable.entries[0] = {"Zo\xEB", 70000};
    highScoreTable.entries[9] = {"", 10};
    SaveHighScores();
    EXPECT_EQ(ReadFile(HighScoreFileName).size(), 400u);
    ResetHighScores();
    LoadHighScores();
    EXPECT_EQ(highScoreTable.entries[0].playerName, "Zo\xEB");
    EXPECT_EQ(highScoreTable.entries[0].finalScore, 70000u);
    EXPECT_EQ(highScoreTable.entries[5].playerName, "________empty________");
    EXPECT_EQ(highScoreTable.entries[9].playerName, "");
    EXPECT_EQ(highScoreTable.entries[9].finalScore, 10u);
}

TEST(HighScoreFile, AnUnusableFileIsKeptAsideOnceBeforeTheNextSave) {
    struct Case {
        const char* what;
        size_t length;   // of a table file cut or extended to it; 0 with `fifo`
        bool fifo;
        const char* told;
    };
    const Case cases[] = {
        {"empty", 0, false, "is not 400 bytes long"},
        {"one byte short", 399, false, "is not 400 bytes long"},
        {"one stray byte", 401, false, "is not 400 bytes long"},
#ifndef _WIN32   // no FIFOs on Windows
        {"a FIFO", 0, true, "is not a regular file"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory play(false);
        WriteFile(HighScoreBackupName, {'o', 'l', 'd'});   // an older one is overwritten
        std::vector<uint8_t> found;
        if (c.fifo) {
#ifndef _WIN32
            ASSERT_EQ(mkfifo(HighScoreFileName, 0644), 0);
#endif
        } else {
            ResetHighScores();
            highScoreTable.entries[0] = {"Kept", 900};
            uint8_t good[HighScoreFileSize];
            EncodeHighScores(highScoreTable, good);
            found.assign(good, good + HighScoreFileSize);
            found.resize(c.length, 0x7F);
            WriteFile(HighScoreFileName, found);
        }

        LoadHighScores();
        EXPECT_EQ(highScoreTable.entries[0].playerName, "________empty________");
        highScoreTable.entries[1] = {"New", 300};
        testing::internal::CaptureStderr();
        SaveHighScores();
        SaveHighScores();
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(told, std::string("zorvex: the high-score file Zorvex.ten ") + c.told +
                            "; it was kept as Zorvex.ten.bak and a new table saved in its place\n");
        if (c.fifo)
            EXPECT_TRUE(std::filesystem::is_fifo(HighScoreBackupName));
        else
            EXPECT_EQ(ReadFile(HighScoreBackupName), found);
        EXPECT_EQ(ReadFile(HighScoreFileName).size(), 400u);
        LoadHighScores();
        EXPECT_EQ(highScoreTable.entries[1].playerName, "New");
    }
}

TEST(HighScoreFile, AFileThatCannotBeKeptAsideIsNeverReplaced) {
    ScratchDirectory play(false);
    WriteFile(HighScoreFileName, std::vector<uint8_t>(401, 'k'));
    std::filesystem::create_directories(std::string(HighScoreBackupName) + "/full");
    LoadHighScores();
    highScoreTable.entries[0] = {"New", 300};
    testing::internal::CaptureStderr();
    SaveHighScores();
    SaveHighScores();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("cannot be kept aside as Zorvex.ten.bak"), std::string::npos) << told;
    EXPECT_EQ(told.find('\n'), told.size() - 1) << "told once: " << told;
    EXPECT_EQ(ReadFile(HighScoreFileName), std::vector<uint8_t>(401, 'k'));
}

TEST(HighScoreFile, TemporariesLeftByAKilledSaveAreRemovedAtStart) {
    ScratchDirectory play(false);
    const char* leftovers[] = {"Zorvex.ten.a1B2c3", "Zorvex.ten.XXXXXX"};
    const char* others[] = {"Zorvex.ten.bak", "Zorvex.ten.a1B2c34", "Zorvex.ten.a1B2c", "Other.ten.a1B2c3"};
    for (const char* name : leftovers) WriteFile(name, {1});
    for (const char* name : others) WriteFile(name, {1});
    std::filesystem::create_directory("Zorvex.ten.dirABC");
    LoadHighScores();
    for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(name)) << name;
    for (const char* name : others) EXPECT_TRUE(std::filesystem::exists(name)) << name;
    EXPECT_TRUE(std::filesystem::exists("Zorvex.ten.dirABC")) << "only files are removed";
}

TEST(HighScoreFile, UnwritableDirectoryIsReportedOnceAndKeepsTheTable) {
    ScratchDirectory play(false);
    // Permission bits do not stop every user, so the directory is taken away
    // from under the game instead of being made read-only.
    std::filesystem::create_directory("gone");
    ASSERT_EQ(chdir("gone"), 0);
    std::filesystem::remove(play.path() / "gone");
    ResetHighScores();
    highScoreTable.entries[0] = {"Ann", 4000};

    testing::internal::CaptureStderr();
    SaveHighScores();
    SaveHighScores();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Zorvex.ten"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Zorvex.ten"), errors.rfind("Zorvex.ten")) << "reported more than once: " << errors;
    EXPECT_EQ(highScoreTable.entries[0].playerName, "Ann");
    EXPECT_EQ(highScoreTable.entries[0].finalScore, 4000u);
}

}  // namespace
