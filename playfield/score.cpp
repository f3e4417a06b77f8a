/*
 * Lets the rules move points and life as they go, while SettleScore later bounds the score,
 * publishes it and turns campaign gains into life.
 */
#include "playfield/score.h"

#include "core/game_state.h"

using enum GameMode;

void StartScore(unsigned lifeMeter) {
    gameState.bonusMark = 0;
    gameState.score = 0;
    gameState.lifeMeter = lifeMeter;
}

void AddScore(int points) { gameState.score += points; }

void ChargeScore(int points, int above) {
    if (gameState.score > above) gameState.score -= points;
}

void GainLife(unsigned units) {
    gameState.lifeMeter = gameState.lifeMeter + units >= FullLifeMeter ? FullLifeMeter : gameState.lifeMeter + units;
}

// Compared before subtracting, so a cost larger than the meter leaves 0.
void LoseLife(unsigned units) { gameState.lifeMeter = gameState.lifeMeter > units ? gameState.lifeMeter - units : 0; }

void AddDamage(unsigned units, unsigned fatalFrom) {
    gameState.lifeMeter = gameState.lifeMeter < fatalFrom ? gameState.lifeMeter + units : FullLifeMeter;
}

bool SettleScore() {
    if (gameState.score < 0) gameState.score = 0;
    gameState.shownScore = gameState.score;
    if (CurrentGameMode() != Campaign) return false;
    // A score that fell below the mark pulls it down, so points won back count towards the next
    // life unit.
    if (gameState.bonusMark > gameState.score) gameState.bonusMark = gameState.score;
    const int above = gameState.score - gameState.bonusMark;
    // Exactly 2000 above the mark gives nothing yet; 4500 gives two units and drops the other 500.
    if (above <= LifeBonusPoints) return false;
    GainLife(unsigned(above / LifeBonusPoints));
    gameState.bonusMark = gameState.score;
    return true;
}
