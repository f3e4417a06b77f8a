// Placeholder high-score table.
#include "ui/high_scores.h"

HighScoreTable highScoreTable;

void LoadHighScores() {}
void SaveHighScores() {}
void EnterHighScore() {}
