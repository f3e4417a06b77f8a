/*
 * Holds the four global records, starts a phase's board and restores the records.
 */
#include "core/game_state.h"

AppFlags appFlags;
TrainingOptions trainingOptions;
GameState gameState;
PhaseState phaseState;

void EnterPhase(GamePhase phase, int32_t duration) {
    phaseState.phase = phase;
    phaseState.boardActive = 1;
    phaseState.boardDuration = duration;
    phaseState.boardFrame = 0;
}

GameMode CurrentGameMode() { return gameState.levelNumber == 0 ? Training : Campaign; }

void ResetGameRecords() {
    // Fresh records take the member initialisers, not zeros: soundOn returns to 1, bugsChoice to
    // 4.
    appFlags = AppFlags{};
    trainingOptions = TrainingOptions{};
    gameState = GameState{};
    phaseState = PhaseState{};
}
