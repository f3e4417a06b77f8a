#include "ui/high_score_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/data_file.h"
#include "platform/printable_text.h"
#include "platform/program_name.h"

namespace {
constexpr int NameFieldSize = 30;
constexpr int ScoreDigitsOffset = 32;
// Three base-250 digits hold up to this; a damaged file's digits may say more,
// which would wrap to a small score on the next save.
constexpr uint32_t MaxStoredScore = 255 * 62500 + 249 * 250 + 249;

// Reads the table file at `path`; true when it holds a table. A file that is
// there but cannot be used leaves its fault in `unusable`.
bool ReadTableFile(const std::string& path, uint8_t (&bytes)[HighScoreFileSize], std::string& unusable) {
    std::vector<uint8_t> file;
    const DataFileFault fault = ReadDataFile(path.c_str(), HighScoreFileSize, file);
    unusable.clear();
    if (fault == DataFileMissing) return false;
    if (fault == DataFileReadOk && file.size() == HighScoreFileSize) {
        std::memcpy(bytes, file.data(), HighScoreFileSize);
        return true;
    }
    unusable =
        fault == DataFileReadOk || fault == DataFileTooLarge ? "is not 400 bytes long" : DescribeDataFileFault(fault);
    return false;
}

// Moves the unusable table file at `path` aside and tells the player; false
// when it is still in the way, so nothing may replace it.
bool KeepUnusableTableAside(const std::string& path, const std::string& fault) {
    static bool refusalReported = false;
    std::string keptAs;
    int error = 0;
    const std::string aside = path == HighScoreFileName ? HighScoreBackupName : path + ".bak";
    if (!KeepFileAside(path, aside, keptAs, error)) {
        if (error == ENOENT) return true;   // gone since it was read: nothing is in the way
        if (!std::exchange(refusalReported, true))
            std::fprintf(stderr,
                         "%s: the high-score file %s %s and cannot be kept aside as %s (%s); the new high "
                         "scores are not saved, and the file stays as it was\n",
                         programName, QuotedForMessage(path).c_str(), fault.c_str(), QuotedForMessage(keptAs).c_str(),
                         error == EEXIST ? "every such name up to .9 is taken" : std::strerror(error));
        return false;
    }
    std::fprintf(stderr, "%s: the high-score file %s %s; it was kept as %s and a new table saved in its place\n",
                 programName, QuotedForMessage(path).c_str(), fault.c_str(), QuotedForMessage(keptAs).c_str());
    return true;
}

// Says `message` on stderr unless it was the last said: a fault that stays is told once.
void TellOnce(const std::string& message) {
    static std::string told;
    if (message == told) return;
    std::fputs(message.c_str(), stderr);
    told = message;
}

// Where the table is kept: false when its links lead where the game may not
// write, which is told once (when `tell`) and leaves the scores in memory.
bool FindTableFile(std::string& path, bool tell) {
    const LinkedFile linked = FileBehindLinks(HighScoreFileName);
    path = linked.file;
    if (linked.fault == LinkFollowed) return true;
    std::error_code unknown;
    const std::string target = QuotedForMessage(std::filesystem::absolute(linked.file, unknown).string());
    std::string why;
    switch (linked.fault) {
    case LinkOfAnotherAccount: why = "is a link another account made (at " + target + ")"; break;
    case LinkToAnotherAccountsFile: why = "is a link to " + target + ", a file of another account"; break;
    case LinkToNoRegularFile: why = "is a link to " + target + ", which is no regular file"; break;
    case LinkToNullDevice:
    case LinkFollowed: break;
    }
    const std::string message =
        linked.fault == LinkToNullDevice
            ? std::string(programName) + ": " + HighScoreFileName + " is a link to /dev/null: no high scores are kept\n"
            : std::string(programName) + ": the high-score file " + HighScoreFileName + " " + why +
                  "; the game does not write through it and keeps this session's high scores in memory only\n";
    if (tell) TellOnce(message);
    return false;
}
}   // namespace

void EncodeHighScores(const HighScoreTable& table, uint8_t (&bytes)[HighScoreFileSize]) {
    std::memset(bytes, 0, sizeof bytes);
    for (int place = 0; place < HighScorePlaces; ++place) {
        const HighScoreEntry& entry = table.entries[place];
        uint8_t* record = bytes + place * HighScoreRecordSize;
        const std::size_t length = std::min<std::size_t>(entry.playerName.size(), MaxEnteredNameLength);
        // The name's field is not a C string: the file pads it with the zeros set above.
        std::memcpy(record, entry.playerName.data(), length);   // NOLINT(bugprone-not-null-terminated-result)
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
    std::string path;
    if (!FindTableFile(path, highScoresSavedToFile)) {
        ResetHighScores();
        return;
    }
    if (highScoresSavedToFile) {
        // Free only while no save anywhere is under way, so every old temporary is a killed save's.
        const FileLock lock(path, LockTaking::IfFreeNow);
        if (lock.held()) RemoveLeftoverTemporaries(path);
    }
    uint8_t bytes[HighScoreFileSize];
    std::string unusable;
    if (ReadTableFile(path, bytes, unusable))
        DecodeHighScores(bytes, highScoreTable);
    else
        ResetHighScores();
}

bool highScoresSavedToFile = true;
std::vector<HighScoreEntry> unsavedHighScores;

void SaveHighScores() {
    if (!highScoresSavedToFile || unsavedHighScores.empty()) return;
    // The table as it is on disk now, which another copy of the game may have
    // saved since, with this game's new scores entered.
    std::string path;
    if (!FindTableFile(path, true)) {
        unsavedHighScores.clear();   // the table in memory holds them for the session
        return;
    }
    const FileLock lock(path, LockTaking::Wait);
    uint8_t bytes[HighScoreFileSize];
    std::string unusable;
    HighScoreTable merged;
    if (ReadTableFile(path, bytes, unusable)) {
        DecodeHighScores(bytes, merged);
    } else {
        if (!unusable.empty() && !KeepUnusableTableAside(path, unusable)) return;
        for (HighScoreEntry& entry : merged.entries) entry = HighScoreEntry{EmptyPlaceName, 0};
    }
    for (const HighScoreEntry& entry : unsavedHighScores) InsertHighScore(merged, entry);
    highScoreTable = merged;
    EncodeHighScores(merged, bytes);
    std::string error;
    if (ReplaceFileContents(path, bytes, sizeof bytes, error)) {
        unsavedHighScores.clear();
        return;
    }
    TellOnce(std::string(programName) + ": cannot save the high scores to " + QuotedForMessage(path) +
             " in the current directory (" + error + "); the game plays on\n");
}
