// Any bytes as the high-score file: the table that loads is ten places of
// names the file can hold again, and saving it gives a file that loads back
// to the same table (a name that fills its whole field comes back one
// character shorter, as a name entered in the game can be no longer). Every
// name comes through the change to UTF-8 for the screen and back unchanged. A
// file of the wrong length is kept aside, byte for byte, and the player told.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/scratch_file.h"
#include "platform/data_file.h"
#include "ui/code_page.h"
#include "ui/high_score_file.h"
#include "ui/high_scores.h"

namespace {
// Saves the table; what the save tells stderr is caught in a scratch file and returned.
std::string SaveAndCatchWhatIsTold() {
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int told = open("told", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (kept < 0 || told < 0 || dup2(told, STDERR_FILENO) < 0) std::abort();
    close(told);
    // A score that takes no place: the save writes back the table it reads.
    unsavedHighScores = {HighScoreEntry{"", 0}};
    SaveHighScores();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::vector<uint8_t> text;
    if (ReadDataFile("told", 4096, text) != DataFileReadOk) std::abort();
    return std::string(text.begin(), text.end());
}
}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteScratchFile(HighScoreFileName, data, size);
    std::remove(HighScoreBackupName);
    LoadHighScores();
    for (const HighScoreEntry& entry : highScoreTable.entries)
        if (entry.playerName.size() > 30 || Utf8ToWindows1252(Windows1252ToUtf8(entry.playerName)) != entry.playerName)
            std::abort();
    const HighScoreTable loaded = highScoreTable;
    const std::string told = SaveAndCatchWhatIsTold();
    std::vector<uint8_t> aside;
    const bool keptAside = ReadDataFile(HighScoreBackupName, size, aside) == DataFileReadOk;
    if (size == HighScoreFileSize ? !told.empty() || keptAside
                                  : told.find("kept as Zorvex.ten.bak") == std::string::npos || !keptAside ||
                                        aside != std::vector<uint8_t>(data, data + size))
        std::abort();
    LoadHighScores();
    for (int i = 0; i < HighScorePlaces; ++i)
        if (highScoreTable.entries[i].playerName != loaded.entries[i].playerName.substr(0, MaxEnteredNameLength) ||
            highScoreTable.entries[i].finalScore != loaded.entries[i].finalScore)
            std::abort();
    return 0;
}
