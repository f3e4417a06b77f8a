#pragma once
#include <cstdint>

// The process-wide records of the running program and of the game in progress.
// There is exactly one of each; every floor reads them, and each field is
// written only by the floor its comment names (scripts/check-writers holds
// every floor to it).

enum GamePhase : int32_t {
    PhaseLevelStart = 0,
    PhaseLevelComplete = 1,
    PhaseExitQuestion = 2,
    PhasePause = 3,
    PhaseGameOver = 4,
};

enum class GameMode { Training, Campaign };

struct AppFlags {
    int32_t appActive = 1;        // written by app/: the window has the focus
    int32_t inGame = 0;           // written by game/
    uint8_t menuShown = 0;        // written by screens/
    uint8_t soundOn = 1;          // written by app/: the S key
    int32_t soundAvailable = 0;   // written by app/
    int32_t musicAvailable = 0;   // written by audio/
    int32_t musicPlaying = 0;     // written by audio/
};

struct TrainingOptions {
    int32_t clearBlocksChoice = 3;   // written by app/: empty cells allowed per ball: 130 - 10 x choice
    int32_t ballsChoice = 1;         // written by app/: balls: choice + 1
    int32_t bugsChoice = 4;          // written by app/: bugs: choice
};

struct GameState {
    int32_t levelNumber = 0;         // written by game/: 0 in training, else the campaign level
    int32_t score = 0;               // written by playfield/
    uint32_t lifeMeter = 0;          // written by playfield/
    int32_t bonusMark = 0;           // written by playfield/
    int32_t shownScore = 0;          // written by playfield/
    uint32_t decayTicks = 0;         // written by playfield/: cell ticks until the score wears away
    int32_t emptyCellsAllowed = 0;   // written by playfield/
    int32_t ballCount = 0;           // written by playfield/
    int32_t bugCount = 0;            // written by playfield/
    uint8_t playStopped = 0;         // written by game/: the level has ended
    uint8_t waitForKey = 0;          // written by game/
    uint8_t exitAsked = 0;           // written by game/
    int8_t stepFrame = 0;            // written by playfield/: frames since the last cell tick
};

struct PhaseState {
    int32_t phase = PhaseLevelStart;   // written by game/
    uint8_t boardActive = 0;           // written by game/
    int32_t boardDuration = 0;         // written by game/
    int32_t boardFrame = 0;            // written by game/
};

extern AppFlags appFlags;
extern TrainingOptions trainingOptions;
extern GameState gameState;
extern PhaseState phaseState;

GameMode CurrentGameMode();

// Puts all four records back to their values at process start (for tests and the replay tool).
void ResetGameRecords();
