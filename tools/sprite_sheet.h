#pragma once
#include <vector>

#include "tools/image.h"

constexpr int SheetWidth = 348, SheetHeight = 310;

// The pieces the game cuts from the sprite sheet. Pieces of one group are cuts
// of the same drawing; where pieces of different groups touch or overlap the
// sheet stays blank, so no piece shows a neighbour's pixels.
enum SheetGroup {
    GroupSprites,
    GroupLevelLabel,
    GroupLevelComplete,
    GroupGameOver,
    GroupPaused,
    GroupTraining,
    GroupExitQuestion,
    GroupBigDigit,   // + digit
    GroupSmallDigit = GroupBigDigit + 10,
    GroupScoreLabel = GroupSmallDigit + 10,
    GroupLevelStatusLabel,
    GroupLifeLabel,
    GroupTrainingLabel,
    GroupTrainingMark,
};

struct SheetPiece {
    Box box;
    int group;
};
const std::vector<SheetPiece>& SheetPieces();
Box GroupBounds(int group);   // the box around all pieces of the group

// The left edges of the digits, as the status line and the level board cut them.
extern const int SmallDigitX[10];
extern const int BigDigitX[10];

// The sprite sheet in the game palette.
IndexedPicture SpriteSheet(const ColourTable& gamePalette);

// Copies the pixels of the drawing that fall in the group's pieces and in no
// other group's piece into the sheet (and clears the shared ones).
void PlaceGroup(IndexedPicture& sheet, const IndexedPicture& drawing, int group);
