#pragma once
#include "core/game_state.h"

// Sets all four fields of the phase record: the board of `phase` shows and counts from frame 0.
void EnterPhase(GamePhase phase, int32_t duration);
