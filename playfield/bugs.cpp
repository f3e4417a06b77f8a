#include "playfield/bugs.h"

#include "core/game_state.h"
#include "core/random.h"
#include "playfield/hits.h"
#include "playfield/score.h"

using enum BugKind;
using enum CellCode;
using enum Heading;

namespace {

struct Step {
    int dx, dy;
};
constexpr Step HeadingSteps[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};   // Right, Down, Left, Up

Step StepOf(Heading heading) { return HeadingSteps[static_cast<int>(heading)]; }
Heading RandomHeading() { return static_cast<Heading>(RandomInRange(0, 4)); }

bool OnBoard(int col, int row) { return col >= 0 && col < BoardCols && row >= 0 && row < BoardRows; }

// The neighbour of (col, row) towards `heading`, when it lies on the board.
bool NeighbourHolds(int col, int row, Heading heading, bool (*accepts)(CellCode)) {
    const Step step = StepOf(heading);
    const int c = col + step.dx, r = row + step.dy;
    return OnBoard(c, r) && accepts(playfield.at(c, r));
}

bool IsFilled(CellCode code) { return code == Filled; }
bool IsClaimed(CellCode code) { return code != Empty && code != Trail; }

void TakeStep(Bug& bug, Heading heading) {
    bug.dx = StepOf(heading).dx;
    bug.dy = StepOf(heading).dy;
}

void Stand(Bug& bug) { bug.dx = bug.dy = 0; }

// Keeps to the band of Filled cells and turns by fixed rules.
void CrawlerStep(Bug& bug, int col, int row) {
    Heading d = bug.heading == NoHeading ? RandomHeading() : bug.heading;
    if (playfield.at(col, row) == Interior) {
        bug.dx = 1;
        bug.dy = 0;
        return;
    }
    // One turn for each heading, in the order the bugs' rules list them; two of them happen to lead up.
    if (d == Right && NeighbourHolds(col, row, Down, IsFilled) && RandomInRange(0, 3) != 1)
        d = Down;
    else if (d == Right && NeighbourHolds(col, row, Up, IsFilled))
        d = Up;   // NOLINT(bugprone-branch-clone)
    else if (d == Down && NeighbourHolds(col, row, Left, IsFilled))
        d = Left;
    else if (d == Left && NeighbourHolds(col, row, Up, IsFilled) && RandomInRange(0, 4) != 1)
        d = Up;
    else if (d == Up && NeighbourHolds(col, row, Right, IsFilled))
        d = Right;
    if (NeighbourHolds(col, row, d, IsFilled)) {
        TakeStep(bug, d);
        bug.heading = d;
    } else {
        Stand(bug);
        bug.heading = NoHeading;
    }
}

// Tries a fresh random direction on every tick.
void WandererStep(Bug& bug, int col, int row) {
    const Heading d = RandomHeading();
    if (NeighbourHolds(col, row, d, IsClaimed))
        TakeStep(bug, d);
    else
        Stand(bug);
}

// Runs three cells in one random direction, then chooses again.
void RunnerStep(Bug& bug, int col, int row) {
    Heading d = bug.stepsLeft == 0 ? NoHeading : bug.heading;
    if (d == NoHeading) {
        d = RandomHeading();
        bug.stepsLeft = 3;
        bug.heading = d;
    }
    if (NeighbourHolds(col, row, d, IsClaimed)) {
        TakeStep(bug, d);
        bug.heading = d;
        --bug.stepsLeft;
    } else {
        bug.heading = NoHeading;
        bug.stepsLeft = 3;
        Stand(bug);
    }
}

void BugMeetsArrow(ArrowCell arrowCell, PlayReport& report) {
    report.sound(SoundBugMeetsArrow, arrowCell.col);
    ChargeScore(40, 50);
    ApplyHit(HitBugOnArrow, report);
}

}   // namespace

void BugStep(Bug& bug, ArrowCell arrowCell, PlayReport& report) {
    const int col = CellColumnAt(bug.x), row = CellRowAt(bug.y);
    switch (bug.kind) {
    case Crawler: CrawlerStep(bug, col, row); break;
    case Wanderer: WandererStep(bug, col, row); break;
    default: RunnerStep(bug, col, row); break;
    }
    // A bug waiting on the arrow's cell passes both tests and hits twice.
    if (row == arrowCell.row && col + bug.dx == arrowCell.col) BugMeetsArrow(arrowCell, report);
    if (row + bug.dy == arrowCell.row && col == arrowCell.col) BugMeetsArrow(arrowCell, report);
}

void HoldBugsOnBoard() {
    for (int i = 0; i < gameState.bugCount; ++i) {
        Bug& bug = bugs[i];
        if (!OnBoard(CellColumnAt(bug.x) + bug.dx, CellRowAt(bug.y) + bug.dy)) Stand(bug);
    }
}
