#include "ui/high_score_entry.h"

#include "screens/menu_screen.h"
#include "ui/dialogs.h"
#include "ui/high_score_file.h"
#include "ui/high_scores.h"

void EnterHighScore() {
    ShowNameEntry();
    if (InsertPendingScore()) unsavedHighScores.push_back(HighScoreEntry{pendingName, pendingScore});
    // Saved at once, so the new entry outlives a crash; shutdown saves only what this could not.
    SaveHighScores();
    ShowMenuScreen();
}
