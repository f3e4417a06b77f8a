#pragma once
#include <cstdint>

// The board of 50 x 35 cells and the movers on it.

enum class CellCode : int8_t { Empty = 0, Filled = 1, Trail = 8, Interior = 9, Marked = 100 };

constexpr int BoardCols = 50;
constexpr int BoardRows = 35;
constexpr int BoardCellCount = BoardCols * BoardRows;
constexpr int CellSize = 12;
constexpr int BoardLeft = 20;
constexpr int BoardTop = 18;

struct Playfield {
    CellCode cells[BoardCellCount];   // column-major: (col, row) is col * BoardRows + row
    CellCode& at(int col, int row) { return cells[col * BoardRows + row]; }
};
extern Playfield playfield;   // written by playfield/

enum class BugKind : int32_t { Crawler = 0, Wanderer = 1, Runner = 2 };
enum class Heading : int32_t { Right = 0, Down = 1, Left = 2, Up = 3, NoHeading = 10 };

struct Ball {
    int32_t x, y;     // top-left corner on screen
    int32_t dx, dy;   // each -1 or +1
    int32_t frame;    // sprite-sheet column, always 0
};

struct Bug {
    int32_t x, y;
    int32_t dx, dy;   // at most one non-zero
    int32_t frame;    // sprite-sheet column: 9 + kind
    BugKind kind;
    Heading heading;   // kept between ticks
    int32_t stepsLeft;
};

struct Arrow {
    int32_t x, y;
    int32_t dx, dy;
    int8_t frame;   // 4 right, 5 down, 6 left, 7 up
    uint8_t laying;
    int32_t trailCol, trailRow;
    int32_t safeX, safeY;
};

constexpr int BallSlots = 10;
constexpr int BugSlots = 11;
extern Ball balls[BallSlots];   // written by playfield/
extern Bug bugs[BugSlots];      // written by playfield/
extern Arrow arrow;             // written by playfield/

// Screen position to cell, and cell to screen position.
constexpr int CellColumnAt(int x) { return (x - BoardLeft) / CellSize; }
constexpr int CellRowAt(int y) { return (y - BoardTop) / CellSize; }
constexpr int CellLeft(int col) { return BoardLeft + CellSize * col; }
constexpr int CellTop(int row) { return BoardTop + CellSize * row; }

// Every cell Empty and the frame Filled.
void ResetPlayfield();
// Number of cells holding `code` (0..1750).
int CountCells(CellCode code);
// Every cell holding `from` gets `to`, in one pass.
void ReplaceCells(CellCode from, CellCode to);

// Clears the grid and every mover slot (for tests and the replay tool).
void ClearPlayfieldRecords();
