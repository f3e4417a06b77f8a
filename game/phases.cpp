/*
 * Starts a phase and restarts its board's count, so frames left from an earlier board cannot
 * shorten it.
 */
#include "game/phases.h"

void EnterPhase(GamePhase phase, int32_t duration) {
    phaseState.phase = phase;
    phaseState.boardActive = 1;
    phaseState.boardDuration = duration;
    phaseState.boardFrame = 0;
}
