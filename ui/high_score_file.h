#pragma once
#include <cstdint>
#include <vector>

#include "ui/high_scores.h"

// "Zorvex.ten": ten records of 40 bytes, a zero-terminated name in the first
// 30 and the score as three base-250 digits at 32..34.

constexpr const char* HighScoreFileName = "Zorvex.ten";
// Where a table file that exists but cannot be used is kept before the first save replaces it.
constexpr const char* HighScoreBackupName = "Zorvex.ten.bak";
constexpr int HighScoreRecordSize = 40;
constexpr int HighScoreFileSize = HighScorePlaces * HighScoreRecordSize;

// Reads the table from "Zorvex.ten" in the current directory; a missing file
// or one of any other length gives the default table. Removes what a save
// killed part-way left behind, unless the table is never saved.
void LoadHighScores();
// Enters the unsaved scores into the table as the file holds it now (which
// another copy of the game may have saved since) under a lock on the file,
// writes that, and shows it; nothing is written while no score waits. A
// directory that cannot be written is reported once on stderr and the game
// plays on, the scores waiting for the next save. A table behind a link the
// game does not write through (see FileBehindLinks) is said once, read as
// the default table and never written: its scores stay in memory.
void SaveHighScores();
// Makes the table shown the one the file holds now, read under its lock, with
// this run's unsaved scores entered: other copies of the game may have saved
// since. Nothing is read while a script is replayed.
void RefreshHighScores();
// Enters `entry` into the table and saves it; false when it takes no place,
// in the table shown or in the one saved (other copies' scores came first).
bool SaveNewHighScore(const HighScoreEntry& entry);
// False while a script is replayed: a game watched again leaves the player's
// file as it was.
extern bool highScoresSavedToFile;
// The scores this run entered that have not reached the file yet.
extern std::vector<HighScoreEntry> unsavedHighScores;

void EncodeHighScores(const HighScoreTable& table, uint8_t (&bytes)[HighScoreFileSize]);
void DecodeHighScores(const uint8_t (&bytes)[HighScoreFileSize], HighScoreTable& table);
