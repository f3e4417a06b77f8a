// zorvex_score_saver NAME SCORE [GATE]: in the current directory, loads the
// high scores as the game does at start, then enters SCORE for NAME and saves
// as the game does when a campaign ends on a new high score. With GATE it
// waits for that file to appear between the two, so several savers can be
// set off at one moment. Exit status 0 once the score is in the file.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "ui/high_score_file.h"
#include "ui/high_scores.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    LoadHighScores();
    if (argc > 3)
        while (!std::filesystem::exists(argv[3])) usleep(1000);
    // As the name entry does.
    SaveNewHighScore(HighScoreEntry{argv[1], static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10))});
    return unsavedHighScores.empty() ? 0 : 1;
}
