#pragma once
#include <array>
#include <cstdint>
#include <string>

// The ten best campaign results, best first, and how a new one takes its place.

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

void ResetHighScores();
// True when `score` beats place 10 and so earns a name.
bool QualifiesForHighScore(uint32_t score);
// Puts `entry` at its place in `table`: below every equal score, the old
// place 10 dropped; false when it does not beat place 10.
bool InsertHighScore(HighScoreTable& table, const HighScoreEntry& entry);
