#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The ten best campaign results, best first.

constexpr int HighScorePlaces = 10;
constexpr int MaxEnteredNameLength = 29;   // characters, each one byte in the file's code page
constexpr const char* EmptyPlaceName = "________empty________";

struct HighScoreEntry {
    std::string playerName;   // Windows-1252 bytes
    uint32_t finalScore = 0;
};

struct HighScoreTable {
    HighScoreEntry entries[HighScorePlaces];
};
extern HighScoreTable highScoreTable;

// The entry the name-entry dialog fills when it is confirmed.
extern std::string pendingName;   // Windows-1252 bytes, at most 29
extern uint32_t pendingScore;

// Reads the table from "Zorvex.ten" in the current directory; a missing file
// or one of any other length gives the default table. Removes what a save
// killed part-way left behind, unless the table is never saved.
void LoadHighScores();
// Enters the unsaved scores into the table as the file holds it now (which
// another copy of the game may have saved since) under a lock on the file,
// writes that, and shows it; nothing is written while no score waits. A
// directory that cannot be written is reported once on stderr and the game
// plays on, the scores waiting for the next save.
void SaveHighScores();
// False while a script is replayed: a game watched again leaves the player's
// file as it was.
extern bool highScoresSavedToFile;
// The scores this run entered that have not reached the file yet.
extern std::vector<HighScoreEntry> unsavedHighScores;
void ResetHighScores();
// True when `score` beats place 10 and so earns a name.
bool QualifiesForHighScore(uint32_t score);
// Puts `entry` at its place in `table`: below every equal score, the old
// place 10 dropped; false when it does not beat place 10.
bool InsertHighScore(HighScoreTable& table, const HighScoreEntry& entry);
// Inserts the pending entry into the table and, when it took a place, into the unsaved scores.
void InsertPendingScore();
// Asks for the player's name, inserts the game's score into the table, saves
// the table and shows the menu screen.
void EnterHighScore();
