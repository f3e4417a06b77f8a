#pragma once
#include <cstdint>

#include "ui/high_scores.h"

// "Zorvex.ten": ten records of 40 bytes, a zero-terminated name in the first
// 30 and the score as three base-250 digits at 32..34.

constexpr const char* HighScoreFileName = "Zorvex.ten";
// Where a table file that exists but cannot be used is kept before the first save replaces it.
constexpr const char* HighScoreBackupName = "Zorvex.ten.bak";
constexpr int HighScoreRecordSize = 40;
constexpr int HighScoreFileSize = HighScorePlaces * HighScoreRecordSize;

// Reads the table from "Zorvex.ten" in the current directory; a missing file
// or one of any other length gives the default table.
void LoadHighScores();
// Replaces the file with the table; a directory that cannot be written is
// reported once on stderr and the game plays on.
void SaveHighScores();
// False while a script is replayed: a game watched again leaves the player's
// file as it was.
extern bool highScoresSavedToFile;

void EncodeHighScores(const HighScoreTable& table, uint8_t (&bytes)[HighScoreFileSize]);
void DecodeHighScores(const uint8_t (&bytes)[HighScoreFileSize], HighScoreTable& table);
