/*
 * Holds the four records; a reset assigns freshly built ones, so the header's initialisers stay
 * the only start values.
 */
#include "core/game_state.h"

using enum GameMode;

AppFlags appFlags;
TrainingOptions trainingOptions;
GameState gameState;
PhaseState phaseState;

GameMode CurrentGameMode() { return gameState.levelNumber == 0 ? Training : Campaign; }

void ResetGameRecords() {
    appFlags = AppFlags{};
    trainingOptions = TrainingOptions{};
    gameState = GameState{};
    phaseState = PhaseState{};
}
