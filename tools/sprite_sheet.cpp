/*
 * Keeps the table of boxes cut from the sprite sheet and builds the sheet to match it. SpriteSheet
 * sets the palette and runs the two painters; PlaceGroup copies a drawing, laid out in sheet
 * coordinates, through one group's boxes, and GroupBounds tells how much room a group spans.
 */
#include "tools/sprite_sheet.h"

#include <algorithm>

#include "tools/sheet_lettering.h"
#include "tools/sprites.h"

const int SmallDigitX[10] = {0, 19, 37, 60, 80, 104, 124, 146, 169, 192};
const int BigDigitX[10] = {0, 31, 60, 90, 125, 158, 194, 224, 261, 292};

const std::vector<SheetPiece>& SheetPieces() {
    static const std::vector<SheetPiece> pieces = [] {
        std::vector<SheetPiece> p = {
            {{0, 0, SheetWidth, 12}, GroupSprites},     {{0, 59, 103, 95}, GroupLevelLabel},
            {{0, 94, 285, 131}, GroupLevelComplete},    {{97, 94, 285, 131}, GroupLevelComplete},
            {{297, 117, 308, 126}, GroupLevelComplete}, {{0, 131, 197, 167}, GroupGameOver},
            {{0, 132, 100, 168}, GroupGameOver},        {{103, 132, 196, 168}, GroupGameOver},
            {{109, 58, 231, 94}, GroupPaused},          {{196, 129, 319, 166}, GroupTraining},
            {{320, 128, 341, 165}, GroupTraining},      {{0, 167, 342, 210}, GroupExitQuestion},
            {{0, 237, 72, 257}, GroupScoreLabel},       {{70, 237, 134, 257}, GroupLevelStatusLabel},
            {{96, 258, 158, 284}, GroupLifeLabel},      {{0, 260, 95, 290}, GroupTrainingLabel},
            {{216, 213, 267, 237}, GroupTrainingMark},
        };
        for (int d = 0; d < 10; ++d) {
            // Neighbours can overlap: big digit 1 spans 31 to 61 and digit 2 starts at 60, so
            // PlaceGroup leaves column 60 blank.
            p.push_back({{BigDigitX[d], 22, BigDigitX[d] + 30, 57}, GroupBigDigit + d});
            p.push_back({{SmallDigitX[d], 213, SmallDigitX[d] + 18, 235}, GroupSmallDigit + d});
        }
        return p;
    }();
    return pieces;
}

Box GroupBounds(int group) {
    // Starts inside out, so the first piece sets all four edges; a group without pieces returns
    // left 348 and right 0.
    Box bounds{SheetWidth, SheetHeight, 0, 0};
    for (const SheetPiece& piece : SheetPieces())
        if (piece.group == group) {
            bounds.left = std::min(bounds.left, piece.box.left);
            bounds.top = std::min(bounds.top, piece.box.top);
            bounds.right = std::max(bounds.right, piece.box.right);
            bounds.bottom = std::max(bounds.bottom, piece.box.bottom);
        }
    return bounds;
}

void PlaceGroup(IndexedPicture& sheet, const IndexedPicture& drawing, int group) {
    for (const SheetPiece& piece : SheetPieces()) {
        if (piece.group != group) continue;
        for (int y = piece.box.top; y < piece.box.bottom; ++y)
            for (int x = piece.box.left; x < piece.box.right; ++x) {
                // Shared pixels become 0 whichever group is placed, so the order of PlaceGroup
                // calls doesn't matter: row 94 belongs to both the level label and the level
                // complete boxes.
                bool shared = false;
                for (const SheetPiece& other : SheetPieces())
                    if (other.group != group && other.box.contains(x, y)) shared = true;
                sheet.at(x, y) = shared ? 0 : drawing.at(x, y);
            }
    }
}

IndexedPicture SpriteSheet(const ColourTable& gamePalette) {
    IndexedPicture sheet(SheetWidth, SheetHeight);
    // The colours have to be in place first, since PaintSpriteRow reads the trail's ramp from
    // them.
    sheet.colours = gamePalette;
    PaintSpriteRow(sheet);
    PaintSheetLettering(sheet);
    return sheet;
}
