#pragma once

// The menu screen with its falling balls and swinging logo, and the message boards.

enum MessageBoard {
    LevelCompleteBoard = 1,
    ExitQuestionBoard = 2,
    PauseBoard = 3,
    GameOverBoard = 4,
    TrainingStartBoard = 5,
    TrainingOverBoard = 6,
    TrainingCompleteBoard = 7,
};

void ShowMenuScreen();
void MenuFrame();   // one frame of the menu, ending with the flip
void DrawLevelNumberBoard();
void DrawMessageBoard(int board);
