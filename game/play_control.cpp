#include "game/play_control.h"

#include "core/game_state.h"
#include "game/phases.h"

namespace {

// While the level-complete or game-over board counts, pausing or asking to
// leave would replace the phase whose time-out carries the game on.
bool PhaseCarriesOn() {
    return phaseState.boardActive && (phaseState.phase == PhaseLevelComplete || phaseState.phase == PhaseGameOver);
}

}   // namespace

void EndWaitForKey() { gameState.waitForKey = 0; }

bool PauseGame() {
    if (PhaseCarriesOn()) return false;
    EnterPhase(PhasePause, 3);
    gameState.waitForKey = 1;
    gameState.exitAsked = 0;
    return true;
}

bool AskToLeaveGame() {
    if (PhaseCarriesOn()) return false;
    gameState.waitForKey = 1;
    EnterPhase(PhaseExitQuestion, 10);
    gameState.exitAsked = 1;
    return true;
}

void DismissExitQuestion() { gameState.exitAsked = 0; }
