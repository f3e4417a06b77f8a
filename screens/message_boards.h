#pragma once

// The message boards laid over the game screen while a phase lasts, cut from the sprite sheet.

enum MessageBoard {
    LevelCompleteBoard = 1,
    ExitQuestionBoard = 2,
    PauseBoard = 3,
    GameOverBoard = 4,
    TrainingStartBoard = 5,
    TrainingOverBoard = 6,
    TrainingCompleteBoard = 7,
};

// The level number in big digits behind its label; nothing in training.
void DrawLevelNumberBoard();
// Draws board 1..7 onto the back page; other codes draw nothing.
void DrawMessageBoard(int board);
