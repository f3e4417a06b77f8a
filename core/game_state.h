#pragma once
#include <cstdint>

// The process-wide records of the running program and of the game in progress.
// There is exactly one of each; every floor reads them, and each part is
// written only by the floor whose rules it holds (the README's layout says which).

enum GamePhase : int32_t {
    PhaseLevelStart = 0,
    PhaseLevelComplete = 1,
    PhaseExitQuestion = 2,
    PhasePause = 3,
    PhaseGameOver = 4,
};

enum GameMode { Training, Campaign };

struct AppFlags {
    int32_t appActive = 1;
    int32_t inGame = 0;
    uint8_t menuShown = 0;
    uint8_t soundOn = 1;
    int32_t soundAvailable = 0;
    int32_t musicAvailable = 0;
    int32_t musicPlaying = 0;
    int32_t trainingConfirmed = 0;
};

struct TrainingOptions {
    int32_t clearBlocksChoice = 3;   // empty cells allowed per ball: 130 - 10 x choice
    int32_t ballsChoice = 1;         // balls: choice + 1
    int32_t bugsChoice = 4;          // bugs: choice
};

struct GameState {
    int32_t levelNumber = 0;   // 0 in training, else the campaign level
    int32_t score = 0;
    uint32_t lifeMeter = 0;
    int32_t bonusMark = 0;
    int32_t shownScore = 0;
    uint32_t decayTicks = 0;
    int32_t emptyCellsAllowed = 0;
    int32_t ballCount = 0;
    int32_t bugCount = 0;
    uint8_t playStopped = 0;
    uint8_t waitForKey = 0;
    uint8_t exitAsked = 0;
    int8_t stepFrame = 0;
};

struct PhaseState {
    int32_t phase = PhaseLevelStart;
    uint8_t boardActive = 0;
    int32_t boardDuration = 0;
    int32_t boardFrame = 0;
};

extern AppFlags appFlags;
extern TrainingOptions trainingOptions;
extern GameState gameState;
extern PhaseState phaseState;

GameMode CurrentGameMode();

// Puts all four records back to their values at process start (for tests and the replay tool).
void ResetGameRecords();
