/*
 * Holds the table and the pending entry, and relies on the table staying sorted best first.
 */
#include "ui/high_scores.h"

HighScoreTable highScoreTable;
std::string pendingName;
uint32_t pendingScore = 0;

void ResetHighScores() {
    for (HighScoreEntry& entry : highScoreTable.entries) entry = HighScoreEntry{EmptyPlaceName, 0};
}

bool QualifiesForHighScore(uint32_t score) { return score > highScoreTable.entries[HighScorePlaces - 1].finalScore; }

void InsertPendingScore() {
    int lower = 0;
    for (const HighScoreEntry& entry : highScoreTable.entries)
        if (entry.finalScore < pendingScore) ++lower;
    if (lower == 0) return;
    // A score beating three entries gets index 7: rows 8 and 9 take their upper neighbours, and
    // equal scores stay above.
    const int place = HighScorePlaces - lower;   // 0-based
    for (int row = HighScorePlaces - 1; row > place; --row) highScoreTable.entries[row] = highScoreTable.entries[row - 1];
    highScoreTable.entries[place] = HighScoreEntry{pendingName, pendingScore};
}
