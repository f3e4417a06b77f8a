#include "ui/high_score_entry.h"

#include "screens/menu_screen.h"
#include "ui/dialogs.h"
#include "ui/high_score_file.h"
#include "ui/high_scores.h"

void EnterHighScore() {
    ShowNameEntry();
    InsertPendingScore();
    // Saved at once as well as at shutdown, so the new entry outlives a crash.
    SaveHighScores();
    ShowMenuScreen();
}
