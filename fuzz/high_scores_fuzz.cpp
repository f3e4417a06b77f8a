// Any bytes as the high-score file: the table that loads is ten places of
// names the file can hold again, and saving it gives a file that loads back
// to the same table (a name that fills its whole field comes back one
// character shorter, as a name entered in the game can be no longer). Every
// name comes through the change to UTF-8 for the screen and back unchanged.
#include <cstring>

#include "fuzz/scratch_file.h"
#include "ui/code_page.h"
#include "ui/high_score_file.h"
#include "ui/high_scores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteScratchFile(HighScoreFileName, data, size);
    LoadHighScores();
    for (const HighScoreEntry& entry : highScoreTable.entries)
        if (entry.playerName.size() > 30 || Utf8ToWindows1252(Windows1252ToUtf8(entry.playerName)) != entry.playerName)
            std::abort();
    const HighScoreTable loaded = highScoreTable;
    SaveHighScores();
    LoadHighScores();
    for (int i = 0; i < HighScorePlaces; ++i)
        if (highScoreTable.entries[i].playerName != loaded.entries[i].playerName.substr(0, MaxEnteredNameLength) ||
            highScoreTable.entries[i].finalScore != loaded.entries[i].finalScore)
            std::abort();
    return 0;
}
