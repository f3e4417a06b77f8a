#pragma once
#include <cstdint>
#include <string>

// The ten best campaign results and their file.

struct HighScoreEntry {
    std::string playerName;
    uint32_t finalScore = 0;
};

struct HighScoreTable {
    HighScoreEntry entries[10];
};
extern HighScoreTable highScoreTable;

void LoadHighScores();
void SaveHighScores();
// Asks for the player's name and inserts the game's score into the table.
void EnterHighScore();
