#pragma once
#include <array>
#include <cstdint>
#include <string>

// The ten best campaign results, best first, and the entry a game puts among them.

constexpr int HighScorePlaces = 10;
constexpr int MaxEnteredNameLength = 29;   // characters, each one byte in the file's code page
constexpr const char* EmptyPlaceName = "________empty________";

struct HighScoreEntry {
    std::string playerName;   // Windows-1252 bytes
    uint32_t finalScore = 0;
};

struct HighScoreTable {
    std::array<HighScoreEntry, HighScorePlaces> entries;
};
extern HighScoreTable highScoreTable;

// The entry the name-entry dialog fills when it is confirmed.
extern std::string pendingName;   // Windows-1252 bytes, at most 29
extern uint32_t pendingScore;

void ResetHighScores();
// True when `score` beats place 10 and so earns a name.
bool QualifiesForHighScore(uint32_t score);
// Puts `entry` at its place in `table`: below every equal score, the old
// place 10 dropped; false when it does not beat place 10.
bool InsertHighScore(HighScoreTable& table, const HighScoreEntry& entry);
// Puts the pending entry at its place in the table; false when it takes none.
bool InsertPendingScore();
