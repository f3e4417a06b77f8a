#include "ui/high_score_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/data_file.h"

namespace {
constexpr int NameFieldSize = 30;
constexpr int ScoreDigitsOffset = 32;
// Three base-250 digits hold up to this; a damaged file's digits may say more,
// which would wrap to a small score on the next save.
constexpr uint32_t MaxStoredScore = 255 * 62500 + 249 * 250 + 249;

// Why the table file found at start could not be used, or null when it was
// used or missing; such a file is kept aside before the first save replaces it.
const char* unusableTable = nullptr;
// Set when such a file could not be moved: the table is then never saved over it.
bool tableInTheWay = false;

// Reads the whole file when it is exactly the table's size.
bool ReadTableFile(uint8_t (&bytes)[HighScoreFileSize]) {
    std::vector<uint8_t> file;
    const DataFileFault fault = ReadDataFile(HighScoreFileName, HighScoreFileSize, file);
    unusableTable = nullptr;
    tableInTheWay = false;
    if (fault == DataFileMissing) return false;
    if (fault == DataFileReadOk && file.size() == HighScoreFileSize) {
        std::memcpy(bytes, file.data(), HighScoreFileSize);
        return true;
    }
    unusableTable = fault == DataFileReadOk || fault == DataFileTooLarge ? "is not 400 bytes long"
                                                                         : DescribeDataFileFault(fault);
    return false;
}

// Moves an unusable table file to HighScoreBackupName and tells the player;
// false when it is still in the way, so nothing may replace it.
bool KeepUnusableTableAside() {
    const char* fault = std::exchange(unusableTable, nullptr);
    if (!fault) return true;
    std::string error;
    const MoveResult moved = MoveFileOver(HighScoreFileName, HighScoreBackupName, error);
    if (moved != FileMoved) {
        if (moved == MoveSourceMissing) return true;   // gone since the start: nothing is in the way
        std::fprintf(stderr,
                     "zorvex: the high-score file %s %s and cannot be kept aside as %s (%s); the new high scores "
                     "are not saved, and the file stays as it was\n",
                     HighScoreFileName, fault, HighScoreBackupName, error.c_str());
        tableInTheWay = true;
        return false;
    }
    std::fprintf(stderr, "zorvex: the high-score file %s %s; it was kept as %s and a new table saved in its place\n",
                 HighScoreFileName, fault, HighScoreBackupName);
    return true;
}
}  // namespace

void EncodeHighScores(const HighScoreTable& table, uint8_t (&bytes)[HighScoreFileSize]) {
    std::memset(bytes, 0, sizeof bytes);
    for (int place = 0; place < HighScorePlaces; ++place) {
        const HighScoreEntry& entry = table.entries[place];
        uint8_t* record = bytes + place * HighScoreRecordSize;
        const std::size_t length = std::min<std::size_t>(entry.playerName.size(), MaxEnteredNameLength);
        std::memcpy(record, entry.playerName.data(), length);
        uint8_t* digits = record + ScoreDigitsOffset;
        const uint32_t score = std::min(entry.finalScore, MaxStoredScore);
        digits[0] = static_cast<uint8_t>(score / 62500);
        digits[1] = static_cast<uint8_t>(score % 62500 / 250);
        digits[2] = static_cast<uint8_t>(score % 250);
    }
}

void DecodeHighScores(const uint8_t (&bytes)[HighScoreFileSize], HighScoreTable& table) {
    for (int place = 0; place < HighScorePlaces; ++place) {
        const uint8_t* record = bytes + place * HighScoreRecordSize;
        const void* zero = std::memchr(record, 0, NameFieldSize);
        const std::size_t length = zero ? static_cast<const uint8_t*>(zero) - record : NameFieldSize;
        HighScoreEntry& entry = table.entries[place];
        entry.playerName.assign(reinterpret_cast<const char*>(record), length);
        const uint8_t* digits = record + ScoreDigitsOffset;
        entry.finalScore = std::min(digits[0] * 62500u + digits[1] * 250u + digits[2], MaxStoredScore);
    }
}

void LoadHighScores() {
    RemoveLeftoverTemporaries(HighScoreFileName);
    uint8_t bytes[HighScoreFileSize];
    if (ReadTableFile(bytes))
        DecodeHighScores(bytes, highScoreTable);
    else
        ResetHighScores();
}

bool highScoresSavedToFile = true;

void SaveHighScores() {
    static bool failureReported = false;
    if (!highScoresSavedToFile || tableInTheWay || !KeepUnusableTableAside()) return;
    uint8_t bytes[HighScoreFileSize];
    EncodeHighScores(highScoreTable, bytes);
    std::string error;
    if (ReplaceFileContents(HighScoreFileName, bytes, sizeof bytes, error) || failureReported) return;
    failureReported = true;
    std::fprintf(stderr, "zorvex: cannot save the high scores to %s in the current directory (%s); the game plays on\n",
                 HighScoreFileName, error.c_str());
}
