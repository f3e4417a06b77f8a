/*
 * Decides from two copies of the game, taken before and after one frame, whether that frame kept
 * the rules. ViewOfTheGame makes the copies and JudgeFrame sorts the frames. One that brings the
 * step counter back to 0 goes to BrokenTick, which plays the tick again on its own board and
 * score: balls first, then trail, capture, bugs and decay. On other judged frames board and score
 * must stand still. The copies must lie no more than one step apart.
 */
#include "tests/soak_watch.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

using enum CellCode;

namespace {

struct Cell {
    int col, row;
    bool operator==(const Cell&) const = default;
};

Cell CellOf(int x, int y) { return Cell{CellColumnAt(x), CellRowAt(y)}; }
bool OnBoard(Cell cell) { return cell.col >= 0 && cell.col < BoardCols && cell.row >= 0 && cell.row < BoardRows; }
int Index(Cell cell) { return cell.col * BoardRows + cell.row; }
std::string Name(Cell cell) { return "cell " + std::to_string(cell.col) + "," + std::to_string(cell.row); }

using Cells = std::vector<CellCode>;
Cells CellsOf(const BoardView& view) { return Cells(std::begin(view.cells), std::end(view.cells)); }
int Count(const Cells& cells, CellCode code) { return static_cast<int>(std::count(cells.begin(), cells.end(), code)); }
void Replace(Cells& cells, CellCode from, CellCode to) { std::replace(cells.begin(), cells.end(), from, to); }

// Where a mover stands at the cell tick of the frame that follows `before`:
// 2 pixels on along its direction.
template <typename Mover>
Cell AtTheTick(const Mover& mover) {
    // The tick runs after the last of six 2 pixel moves, so in `before` a mover is still 2 pixels
    // short of the cell it is tested on.
    return CellOf(mover.x + 2 * mover.dx, mover.y + 2 * mover.dy);
}

// The arrow, which the frame first stops at the board's edge.
Cell ArrowAtTheTick(const Arrow& arrow) {
    int dx = arrow.dx, dy = arrow.dy;
    // At CellLeft(0) a step left would pass the edge, so dx becomes 0 and the arrow keeps column
    // 0. Without these tests the result could lie off the board, and BrokenTick uses it as an
    // index.
    if (dx == -1 && arrow.x - 1 < CellLeft(0)) dx = 0;
    if (dx == 1 && arrow.x + 1 > CellLeft(BoardCols - 1)) dx = 0;
    if (dy == -1 && arrow.y - 1 < CellTop(0)) dy = 0;
    if (dy == 1 && arrow.y + 1 > CellTop(BoardRows - 1)) dy = 0;
    return CellOf(arrow.x + 2 * dx, arrow.y + 2 * dy);
}

// A loss is taken whole or not at all: with a limit of 120 and 100 points, 120 stays and 121
// becomes 21. The limits passed here all exceed their points, so a loss never leaves less than 10.
void Lose(int& score, int above, int points) {
    if (score > above) score -= points;
}

// The ball tests of the tick, in slot order, on the board as the tick finds it:
// the first trail cell ahead of any ball erases the whole trail, as does the
// arrow's cell ahead of a ball. True when any ball hit.
bool BallHits(const BoardView& before, Cell arrowCell, int& score) {
    // Once the trail is gone, by either kind of hit, no later ball can hit it, so its 100 points
    // go at most once a tick. The arrow's 50 has no such limit: two balls that meet it take 100
    // from 500.
    bool trailLeft = std::count(std::begin(before.cells), std::end(before.cells), Trail) > 0;
    bool hit = false;
    for (int i = 0; i < before.ballCount; ++i) {
        const Ball& ball = before.balls[i];
        const Cell at = AtTheTick(ball);
        const Cell ahead[3] = {
            {at.col + ball.dx, at.row}, {at.col, at.row + ball.dy}, {at.col + ball.dx, at.row + ball.dy}};
        for (const Cell& cell : ahead)
            if (trailLeft && before.at(cell.col, cell.row) == Trail) {
                Lose(score, 120, 100);
                trailLeft = false;
                hit = true;
            }
        for (const Cell& cell : ahead)
            if (cell == arrowCell) {
                Lose(score, 60, 50);
                trailLeft = false;
                hit = true;
            }
    }
    return hit;
}

// How many times the bugs meet the arrow, each on the step it has chosen.
int BugHits(const BoardView& before, const BoardView& after, Cell arrowCell) {
    int hits = 0;
    for (int i = 0; i < before.bugCount; ++i) {
        const Cell at = AtTheTick(before.bugs[i]);
        // The position comes from `before` but the direction from `after`, as a bug picks its step
        // during the tick, once it has arrived. A bug that stands still on the arrow's cell passes
        // both tests and counts as two hits.
        const Bug& chosen = after.bugs[i];
        hits += at.row == arrowCell.row && at.col + chosen.dx == arrowCell.col;
        hits += at.row + chosen.dy == arrowCell.row && at.col == arrowCell.col;
    }
    return hits;
}

// The cells open after a capture: the balls' own cells, and every cell open
// before it that a chain of open cells, side by side, joins to one of them.
std::vector<bool> OpenRegionsOfTheBalls(const BoardView& after, const Cells& open) {
    std::vector<bool> reached(BoardCellCount, false);
    std::vector<Cell> next;
    for (int i = 0; i < after.ballCount; ++i) {
        const Cell cell = CellOf(after.balls[i].x, after.balls[i].y);
        // The cells under the balls are taken whatever their code, so a claimed one counts as open
        // again. Marking a cell as it is queued keeps two balls or two paths from queuing it
        // twice, so the search ends.
        if (!reached[Index(cell)]) next.push_back(cell);
        reached[Index(cell)] = true;
    }
    while (!next.empty()) {
        const Cell cell = next.back();
        next.pop_back();
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const Cell side{cell.col + dc, cell.row + dr};
            // OnBoard comes first because Index does not check: with 35 rows, row 35 of column 4
            // would read as row 0 of column 5.
            if (OnBoard(side) && open[Index(side)] == Empty && !reached[Index(side)]) {
                reached[Index(side)] = true;
                next.push_back(side);
            }
        }
    }
    return reached;
}

// `atClosing` has the trail already Filled, so the trail is a wall to the region search. Outside
// the balls' regions a Filled cell may have turned Interior, but a leftover Trail or Marked code
// is reported.
std::string BrokenClaim(const Cells& atClosing, const BoardView& after) {
    const std::vector<bool> open = OpenRegionsOfTheBalls(after, atClosing);
    for (int index = 0; index < BoardCellCount; ++index) {
        const Cell cell{index / BoardRows, index % BoardRows};
        const CellCode now = after.cells[index];
        if (open[index] && now != Empty) return "closed trail claimed " + Name(cell) + " of a ball's region";
        if (!open[index] && now == Empty)
            return "closed trail left open " + Name(cell) + ", in a region without a ball";
        if (!open[index] && now != Filled && now != Interior)
            return "closed trail left cell code " + std::to_string(int(now)) + " at " + Name(cell);
        if (atClosing[index] == Interior && now != Interior) return "interior " + Name(cell) + " given up";
    }
    return "";
}

std::string Differs(const Cells& expected, const BoardView& after, const char* when) {
    for (int index = 0; index < BoardCellCount; ++index)
        if (after.cells[index] != expected[index])
            return std::string(when) + ": " + Name(Cell{index / BoardRows, index % BoardRows}) + " holds " +
                   std::to_string(int(after.cells[index])) + ", not " + std::to_string(int(expected[index]));
    return "";
}

// The end of every tick: the decay of the score, and the pause before the next
// point goes once a changed score has been shown.
struct Ending {
    int score;
    uint32_t decayTicks;
};
Ending Decay(int score, uint32_t decayTicks, int shownScore) {
    // The pause is counted down before it is tested, so its last tick also costs a point: score
    // 500, shown as 500, with 1 left ends as 499 with 10. The guard keeps the unsigned count from
    // wrapping below 0.
    if (decayTicks > 0) --decayTicks;
    if (decayTicks == 0 && score > 10) --score;
    if (score != shownScore && decayTicks == 0) decayTicks = 10;
    return Ending{score, decayTicks};
}

std::string BrokenScore(const BoardView& before, const BoardView& after, const std::vector<Ending>& allowed) {
    // Score and pause must match the same ending; the score of one with the pause of another is
    // broken.
    for (const Ending& ending : allowed)
        if (after.score == ending.score && after.decayTicks == ending.decayTicks) return "";
    std::string broken = "score " + std::to_string(after.score) + " and decay " + std::to_string(after.decayTicks) +
                         " after a tick from score " + std::to_string(before.score) + ", decay " +
                         std::to_string(before.decayTicks) + "; the rules allow";
    for (const Ending& ending : allowed)
        broken += " " + std::to_string(ending.score) + "/" + std::to_string(ending.decayTicks);
    return broken;
}

std::string BrokenTick(const BoardView& before, const BoardView& after, FrameVerdict& verdict) {
    const Cell arrowCell = ArrowAtTheTick(before.arrow);
    int score = before.score;
    // Ball hits are settled first because they end the tick early: the cell the arrow just left is
    // not laid as trail, and no capture or bug step follows.
    if (BallHits(before, arrowCell, score)) {
        // The hit erases the trail and sends the arrow back; nothing else of the tick runs.
        Cells expected = CellsOf(before);
        Replace(expected, Trail, Empty);
        if (std::string broken = Differs(expected, after, "after a ball hit"); !broken.empty()) return broken;
        if (after.arrow.x != before.arrow.safeX || after.arrow.y != before.arrow.safeY || after.arrow.laying)
            return "a ball hit did not send the arrow back to its safe cell";
        if (after.arrow.dx != 0 || after.arrow.dy != 0) return "the arrow steered in the tick of a ball hit";
        for (int i = 0; i < before.bugCount; ++i) {
            const Bug &was = before.bugs[i], &now = after.bugs[i];
            const bool kept = now.dx == was.dx && now.dy == was.dy, stopped = now.dx == 0 && now.dy == 0;
            if (!(kept || stopped) || now.heading != was.heading || now.stepsLeft != was.stepsLeft)
                return "bug " + std::to_string(i) + " chose a step in the tick of a ball hit";
        }
        // The decay still runs: one arrow hit at 500 with 30 ticks left ends at 450 with 29.
        return BrokenScore(before, after, {Decay(score, before.decayTicks, before.shownScore)});
    }

    // The trail grows by the cell the arrow stood on, and closes on claimed ground.
    Cells board = CellsOf(before);
    const bool laying = before.arrow.laying;
    // The trail gets the cell of the last tick, not the one the arrow now reaches. This must
    // precede the reading of `ground`: an arrow that stands still then finds Trail under itself
    // and goes on laying.
    if (laying) board[Index(Cell{before.arrow.trailCol, before.arrow.trailRow})] = Trail;
    const CellCode ground = board[Index(arrowCell)];
    const bool closes = laying && (ground == Filled || ground == Interior);
    uint32_t decayTicks = before.decayTicks;
    bool layingAfter = ground == Empty || (ground == Trail && laying);
    const int bugHits = BugHits(before, after, arrowCell);
    bool complete = false;
    if (closes) {
        // Turning the trail to Filled first also keeps its cells out of the claimed count. Down
        // column 10 of an open board, 1551 cells are open at the closing and 1254 after it, so 297
        // are claimed for 2970 points.
        Replace(board, Trail, Filled);
        if (std::string broken = BrokenClaim(board, after); !broken.empty()) return broken;
        const int openAfter = Count(CellsOf(after), Empty);
        const int claimed = Count(board, Empty) - openAfter;
        // Strictly fewer: 1254 open cells complete the level when 1255 are allowed, but not when
        // 1254 are.
        complete = openAfter < after.emptyCellsAllowed;
        verdict.captured = claimed > 0;
        score += 10 * claimed + (complete ? 200 : 0);
        decayTicks = 60;
        layingAfter = false;
    } else {
        if (bugHits > 0) Replace(board, Trail, Empty);
        if (std::string broken = Differs(board, after, "in a tick without a capture"); !broken.empty()) return broken;
    }
    // A bug may still end the game in the tick that completed the level.
    const bool stopped = after.playStopped && (after.phase == PhaseLevelComplete ||
                                               (complete && bugHits > 0 && after.phase == PhaseGameOver));
    // A level number of 0 stays 0 on completion, while a higher one must go up in the same tick.
    const int nextLevel = before.levelNumber + (complete && before.levelNumber > 0 ? 1 : 0);
    if (complete != stopped || after.levelNumber != nextLevel)
        return std::string(complete ? "the level goes on" : "the level is complete") + " with " +
               std::to_string(Count(CellsOf(after), Empty)) + " open cells, " +
               std::to_string(after.emptyCellsAllowed) + " allowed, at level " + std::to_string(after.levelNumber);
    if (bugHits > 0) layingAfter = false;
    if (after.arrow.laying != layingAfter)
        return std::string("the arrow ") + (layingAfter ? "stopped" : "went on") + " laying on cell code " +
               std::to_string(int(ground)) + " at " + Name(arrowCell);

    // The own-trail penalty may have come before the bugs, when a trail cell
    // lies beside the arrow.
    bool mayBeBlocked = false;
    if (!closes)
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const Cell side{arrowCell.col + dc, arrowCell.row + dr};
            if (OnBoard(side) && board[Index(side)] == Trail) mayBeBlocked = true;
        }
    std::vector<Ending> allowed;
    // The two copies do not show whether the penalty was charged, so both outcomes are allowed: a
    // standing arrow at 500 with 30 ticks left may end at 500 or 499, both with 29.
    for (const bool blocked : {false, true}) {
        if (blocked && !mayBeBlocked) continue;
        int end = score;
        if (blocked) Lose(end, 10, 1);
        // Each hit meets the limit anew: from 90 the first leaves 50, and the second then takes
        // nothing.
        for (int hit = 0; hit < bugHits; ++hit) Lose(end, 50, 40);
        allowed.push_back(Decay(end, decayTicks, before.shownScore));
    }
    return BrokenScore(before, after, allowed);
}

// Directions come from `before`, so this holds at a cell tick too, where a new direction first
// counts in the next frame.
std::string BrokenMotion(const BoardView& before, const BoardView& after) {
    for (int i = 0; i < before.ballCount; ++i) {
        const Ball& ball = before.balls[i];
        if (after.balls[i].x != ball.x + 2 * ball.dx || after.balls[i].y != ball.y + 2 * ball.dy)
            return "ball " + std::to_string(i) + " did not go 2 pixels along its way";
    }
    for (int i = 0; i < before.bugCount; ++i) {
        const Bug& bug = before.bugs[i];
        if (after.bugs[i].x != bug.x + 2 * bug.dx || after.bugs[i].y != bug.y + 2 * bug.dy)
            return "bug " + std::to_string(i) + " did not go 2 pixels along its way";
    }
    return "";
}

}   // namespace

BoardView ViewOfTheGame() {
    BoardView view;
    view.inGame = appFlags.inGame != 0;
    view.phase = phaseState.phase;
    view.levelNumber = gameState.levelNumber;
    view.score = gameState.score;
    view.shownScore = gameState.shownScore;
    view.emptyCellsAllowed = gameState.emptyCellsAllowed;
    view.ballCount = gameState.ballCount;
    view.bugCount = gameState.bugCount;
    view.decayTicks = gameState.decayTicks;
    view.playStopped = gameState.playStopped != 0;
    view.stepFrame = gameState.stepFrame;
    std::copy(std::begin(playfield.cells), std::end(playfield.cells), view.cells);
    std::copy(std::begin(balls), std::end(balls), view.balls);
    std::copy(std::begin(bugs), std::end(bugs), view.bugs);
    view.arrow = arrow;
    return view;
}

FrameVerdict JudgeFrame(const BoardView& before, const BoardView& after) {
    FrameVerdict verdict;
    if (!after.inGame) return verdict;
    // This comes before the exemptions below, so trail left over in a freshly set up level is
    // reported as well.
    for (int index = 0; index < BoardCellCount && !after.arrow.laying; ++index)
        if (after.cells[index] == Trail) {
            verdict.broken =
                "trail at " + Name(Cell{index / BoardRows, index % BoardRows}) + " while the arrow is not laying";
            return verdict;
        }
    const bool levelSetUp = after.phase == PhaseLevelStart && before.phase != PhaseLevelStart;
    if (!before.inGame || levelSetUp) return verdict;
    const bool moved = after.stepFrame != before.stepFrame;
    // Steps run from 0 to 5 and wrap: after 5 comes (5 + 1) % 6 = 0, the cell tick. A frame may
    // leave the step as it is, but not skip one.
    if (moved && after.stepFrame != (before.stepFrame + 1) % 6) {
        verdict.broken =
            "the step frame went from " + std::to_string(before.stepFrame) + " to " + std::to_string(after.stepFrame);
        return verdict;
    }
    // Motion goes first, as BrokenTick works out the movers' cells from that same 2 pixel move.
    if (moved) verdict.broken = BrokenMotion(before, after);
    if (!verdict.broken.empty()) return verdict;
    // `moved` matters here: a frame that merely stays at step 0 is no tick and must leave the
    // board alone.
    if (moved && after.stepFrame == 0) {
        verdict.broken = BrokenTick(before, after, verdict);
        return verdict;
    }
    verdict.broken = Differs(CellsOf(before), after, "between cell ticks");
    if (verdict.broken.empty() && after.score != before.score)
        verdict.broken =
            "score " + std::to_string(after.score) + " from " + std::to_string(before.score) + " between cell ticks";
    return verdict;
}
