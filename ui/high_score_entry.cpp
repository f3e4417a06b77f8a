#include "ui/high_score_entry.h"

#include "core/game_state.h"
#include "screens/menu_screen.h"
#include "ui/dialogs.h"
#include "ui/high_score_file.h"
#include "ui/high_scores.h"

void EnterHighScore() {
    const auto score = static_cast<uint32_t>(gameState.score);
    // Other copies of the game may have saved better scores since this one read the table.
    RefreshHighScores();
    // Saved at once, so the new entry outlives a crash; shutdown saves only what this could not.
    if (!QualifiesForHighScore(score) || !SaveNewHighScore(HighScoreEntry{ShowNameEntry(), score}))
        ShowScoreOvertaken();
    ShowMenuScreen();
}
