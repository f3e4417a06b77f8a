/*
 * Keeps score tables sorted best first, an order that both the place 10 check and insertion rely
 * on.
 */
#include "ui/high_scores.h"

HighScoreTable highScoreTable;

void ResetHighScores() {
    for (HighScoreEntry& entry : highScoreTable.entries) entry = HighScoreEntry{EmptyPlaceName, 0};
}

bool QualifiesForHighScore(uint32_t score) { return score > highScoreTable.entries[HighScorePlaces - 1].finalScore; }

bool InsertHighScore(HighScoreTable& table, const HighScoreEntry& entry) {
    int lower = 0;
    for (const HighScoreEntry& held : table.entries)
        if (held.finalScore < entry.finalScore) ++lower;
    if (lower == 0) return false;
    // With 3 lower scores the place is 7: rows 7 and 8 move down, last first so none is
    // overwritten uncopied.
    const int place = HighScorePlaces - lower;   // 0-based
    for (int row = HighScorePlaces - 1; row > place; --row) table.entries[row] = table.entries[row - 1];
    table.entries[place] = entry;
    return true;
}
