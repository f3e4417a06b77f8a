/*
 * Plays the game at random, one frame at a time, until the frames run out or a rule of the board
 * breaks. SoakPlay lets RandomPlayer set the keys, copies the board, runs a frame and compares the
 * result with the copy; a frame with a cell tick also goes through BrokenCellTick. The checks
 * return an empty string or the first broken rule, which becomes tally.fault and ends the loop.
 * They read the game's global records, so they must run before the next frame. A Watch carries
 * permitted exceptions between ticks, so ticks must be checked in order.
 */
#include "tests/soak_play.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "doubles/scripted_dialogs.h"
#include "game/frame_driver.h"
#include "platform/keys.h"
#include "playfield/playfield.h"
#include "tests/lookahead_player.h"
#include "tests/soak_watch.h"

using enum CellCode;
using enum GameMode;

namespace {

bool OnBoard(int col, int row) { return col >= 0 && col < BoardCols && row >= 0 && row < BoardRows; }
// Tests the alignment only. A position left of or above the board can pass as well, since a
// negative multiple of CellSize also leaves 0, so callers check the cell's range too.
bool OnCell(int x, int y) { return (x - BoardLeft) % CellSize == 0 && (y - BoardTop) % CellSize == 0; }

std::string CellName(int col, int row) { return "cell " + std::to_string(col) + "," + std::to_string(row); }

std::string At(const char* what, int index, int x, int y) {
    return std::string(what) + " " + std::to_string(index) + " at pixel " + std::to_string(x) + "," + std::to_string(y);
}

std::string BrokenCell() {
    for (int col = 0; col < BoardCols; ++col)
        for (int row = 0; row < BoardRows; ++row) {
            const CellCode code = playfield.at(col, row);
            const std::string where = " at cell " + std::to_string(col) + "," + std::to_string(row);
            const bool frame = col == 0 || row == 0 || col == BoardCols - 1 || row == BoardRows - 1;
            if (frame && code != Filled) return "frame cell not Filled" + where;
            if (code != Empty && code != Filled && code != Trail && code != Interior)
                return "cell code " + std::to_string(int(code)) + where;
            // Trail cells may exist only while a trail is being laid; once it is closed or lost,
            // none may remain.
            if (code == Trail && !arrow.laying) return "trail while the arrow is not laying" + where;
        }
    return "";
}

// The counts are checked first because they bound the loops over balls and bugs. Balls must keep
// off the outermost ring of cells, while bugs and the arrow may stand on it.
std::string BrokenMover() {
    if (gameState.ballCount < 1 || gameState.ballCount > BallSlots)
        return "ballCount " + std::to_string(gameState.ballCount);
    if (gameState.bugCount < 0 || gameState.bugCount > BugSlots)
        return "bugCount " + std::to_string(gameState.bugCount);
    for (int i = 0; i < gameState.ballCount; ++i) {
        const Ball& ball = balls[i];
        const int col = CellColumnAt(ball.x), row = CellRowAt(ball.y);
        if (!OnCell(ball.x, ball.y) || col < 1 || col > BoardCols - 2 || row < 1 || row > BoardRows - 2)
            return At("ball", i, ball.x, ball.y);
    }
    for (int i = 0; i < gameState.bugCount; ++i) {
        const Bug& bug = bugs[i];
        if (!OnCell(bug.x, bug.y) || !OnBoard(CellColumnAt(bug.x), CellRowAt(bug.y))) return At("bug", i, bug.x, bug.y);
    }
    if (!OnCell(arrow.x, arrow.y) || !OnBoard(CellColumnAt(arrow.x), CellRowAt(arrow.y)))
        return At("arrow", 0, arrow.x, arrow.y);
    return "";
}

// Trail does not count as claimed, so a bug standing on one is off its ground.
bool OnClaimedGround(const Bug& bug) {
    const CellCode code = playfield.at(CellColumnAt(bug.x), CellRowAt(bug.y));
    return code == Filled || code == Interior;
}

// What the movers stand on, and claimed ground that touches open ground.
std::string BrokenGround(const RuleExceptions& exceptions) {
    for (int i = 0; i < gameState.ballCount; ++i) {
        const int col = CellColumnAt(balls[i].x), row = CellRowAt(balls[i].y);
        if (playfield.at(col, row) != Empty && !exceptions.strayBall[i])
            return "ball " + std::to_string(i) + " on cell code " + std::to_string(int(playfield.at(col, row))) +
                   " at " + CellName(col, row);
    }
    for (int i = 0; i < gameState.bugCount; ++i) {
        const int col = CellColumnAt(bugs[i].x), row = CellRowAt(bugs[i].y);
        // Two things excuse a bug: its own stray mark, or a cell that a capture reopened beneath
        // it. Cells are numbered column by column, as col * BoardRows + row.
        if (!OnClaimedGround(bugs[i]) && !exceptions.strayBug[i] && !exceptions.reopened[col * BoardRows + row])
            return "bug " + std::to_string(i) + " on cell code " + std::to_string(int(playfield.at(col, row))) +
                   " at " + CellName(col, row);
    }
    // Leaving out the frame keeps all the neighbours below on the board. Diagonal neighbours count
    // too, so Filled cells must separate Interior from open ground even at corners.
    for (int col = 1; col < BoardCols - 1; ++col)
        for (int row = 1; row < BoardRows - 1; ++row) {
            if (playfield.at(col, row) != Interior) continue;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    const CellCode next = playfield.at(col + dc, row + dr);
                    if ((next == Empty || next == Trail) && !exceptions.reopened[(col + dc) * BoardRows + row + dr])
                        return "interior " + CellName(col, row) + " beside cell code " + std::to_string(int(next)) +
                               " at " + CellName(col + dc, row + dr);
                }
        }
    return "";
}

// The cells a capture that began at `start` leaves open: every region of cells
// open at the start that holds a ball, grown from the balls' own cells.
std::vector<bool> OpenAfterCapture(const CaptureStart& start) {
    // A flood fill over the board as it was before the capture, but from where the balls are now.
    // Cells are marked when they are queued, so two balls in one cell or region do not queue a
    // cell twice.
    std::vector<bool> open(BoardCellCount, false);
    std::vector<int> next;
    for (int i = 0; i < gameState.ballCount; ++i) {
        const int cell = CellColumnAt(balls[i].x) * BoardRows + CellRowAt(balls[i].y);
        // A ball's own cell counts as open whatever its code at the start was, since a ball may be
        // on a cell that was not Empty.
        if (!open[cell]) next.push_back(cell);
        open[cell] = true;
    }
    while (!next.empty()) {
        const int cell = next.back();
        next.pop_back();
        const int col = cell / BoardRows, row = cell % BoardRows;
        // Spreads to the four sides only, so a diagonal gap does not join two regions. There is no
        // bounds test: the fill relies on balls being off the frame and on frame cells not being
        // Empty.
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int neighbour = (col + dc) * BoardRows + row + dr;
            if (start.cells[neighbour] == Empty && !open[neighbour]) {
                open[neighbour] = true;
                next.push_back(neighbour);
            }
        }
    }
    return open;
}

// The order matters: opposite directions differ only in the lowest bit, so index ^ 1 turns back,
// and indexes below 2 are the horizontal ones.
const int Directions[4] = {VkLeft, VkRight, VkUp, VkDown};
const int Keypad[4] = {VkNumpad4, VkNumpad6, VkNumpad8, VkNumpad2};   // in the order above

// The random player. It steers in strokes, each one direction held for a
// number of cells or until the trail closes: single strokes, and strips that
// go a few cells into open ground, along it, and back to claimed ground. Now
// and then it stands still, pauses, asks to leave (and sometimes does),
// switches the sound, switches away from the game and back, or loses the
// screen's surfaces. From claimed ground it often plays a looked-ahead
// excursion instead, how often set anew for each game, so that some games
// end soon and others clear level after level.
class RandomPlayer {
public:
    RandomPlayer(GameHarness& game, GameMode mode, uint32_t seed)
        : game_(game), mode_(mode), random_(seed), lookAhead_(game, seed) {}

    // Call once before each frame. A running plan has the keys to itself; when it ends, the random
    // choice follows in the same call.
    void beforeFrame() {
        if (planning_) {
            followPlan();
            if (planning_) return;
        }
        // Counts calls, so a wait_ of 3 skips two frames and acts on the third. Left at 0 it would
        // drop to -1, hence the reset below.
        if (--wait_ > 0) return;
        wait_ = 0;
        // Keeps the key down in steps of 6 frames until the trail closes. strokeLimit_ starts at
        // BoardCols and ends the stroke if the trail never does.
        if (held_ && closeTrail_ && arrow.laying && appFlags.inGame && --strokeLimit_ > 0) {
            wait_ = 6;
            return;
        }
        if (held_) {
            game_.release(held_);
            held_ = 0;
        }
        if (!appFlags.inGame) {
            // Strokes left over from the finished game would otherwise steer the next one.
            plan_.clear();
            inMenu();
        } else if (gameState.exitAsked) {
            game_.tap(Chance(16) ? VkY : VkOther);
        } else if (!plan_.empty()) {
            const Stroke next = plan_.front();
            plan_.pop_front();
            steer(next);
        } else {
            inGame();
        }
    }

private:
    bool Chance(int outOf) { return Pick(outOf) == 0; }
    // Gives 0 to count - 1, both included, so count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // Plays the looked-ahead excursion one cell step at a time, chosen at the
    // first cell corner; gives up when play stops or the phase changes.
    void followPlan() {
        if (!appFlags.inGame || gameState.waitForKey || gameState.playStopped || phaseState.phase != planPhase_) {
            lookAhead_.keys.stop();
            planning_ = false;
            return;
        }
        // Acts only at cell corners, so that each step of the plan covers one whole cell step.
        if (gameState.stepFrame != 0) return;
        if (!planStarted_) {
            planStarted_ = true;
            // The choice to plan can fall in the middle of a cell, and by the corner the arrow may
            // have begun a trail. The excursion is meant to start from claimed ground, so it is
            // dropped.
            if (arrow.laying) {
                planning_ = false;
                return;
            }
            // The search waits until this corner so that it sees the board the excursion will
            // start on.
            lookAhead_.keys.start(lookAhead_.bestExcursion());
        }
        if (!lookAhead_.keys.step()) planning_ = false;
    }

    void inMenu() {
        // Drawn again at every menu choice; the last draw before a game starts holds for that
        // whole game.
        skill_ = SkillLevels[Pick(4)];
        wait_ = 1 + Pick(30);
        switch (Pick(12)) {
        case 0: game_.tap(VkS); return;
        case 1: game_.tap(VkM); return;
        case 2: game_.tap(Chance(2) ? Vk3 : Vk4); return;
        default: break;
        }
        if (mode_ == Campaign) {
            game_.tap(Chance(2) ? Vk1 : VkF1);
            return;
        }
        // Queued before the key is tapped, so that the answer is ready when the dialog asks for
        // it.
        scriptedDialogs.training.push_back(TrainingAnswer{!Chance(8), Pick(8), Pick(9), Pick(8)});
        game_.tap(Chance(2) ? Vk2 : VkF2);
    }

    void inGame() {
        // With skill_ at 0 this never holds; at 98 it holds for 98 choices in 100. The key of the
        // last stroke has been released by now, so it cannot mix with the plan's keys.
        if (!arrow.laying && Pick(100) < skill_) {
            planning_ = true;
            planStarted_ = false;
            planPhase_ = phaseState.phase;
            return;
        }
        // Of the 200 values, 12 go to interruptions and standing still, 48 to single strokes and
        // the other 140, or 70 percent, to strips.
        const int roll = Pick(200);
        if (roll < 3) {
            game_.tap(Chance(2) ? VkP : VkPause);
            wait_ = 1 + Pick(20);
        } else if (roll < 5) {
            game_.tap(Chance(2) ? VkEscape : VkF12);
            wait_ = 1 + Pick(10);
        } else if (roll < 6) {
            game_.tap(VkS);
        } else if (roll < 7) {
            game_.activate(false);
            game_.activate(true);
        } else if (roll < 8) {
            game_.window.loseSurfaces();
        } else if (roll < 12) {
            wait_ = 1 + Pick(40);   // stands still
        } else if (roll < 60) {
            steer(Stroke{Pick(4), 1 + Pick(10), Chance(2)});
        } else {
            // For example, from the top row in is 3, down; along is then 0 or 1, left or right,
            // and the last stroke goes back with 3 ^ 1 = 2, up.
            const int in = IntoTheBoard(), along = (in < 2 ? 2 : 0) + Pick(2);   // a turn changes the pair
            steer(Stroke{in, 1 + Pick(2), false});
            plan_.push_back(Stroke{along, 2 + Pick(12), false});
            plan_.push_back(Stroke{in ^ 1, 0, true});
        }
    }

    // From the frame, the direction into the board; elsewhere any.
    int IntoTheBoard() {
        // The row is tested first, so it decides at corners: cell 0,0 gives 3, down.
        const int col = CellColumnAt(arrow.x), row = CellRowAt(arrow.y);
        if (row == 0) return 3;
        if (row == BoardRows - 1) return 2;
        if (col == 0) return 1;
        if (col == BoardCols - 1) return 0;
        return Pick(4);
    }

    struct Stroke {
        int direction;   // index into Directions
        int cells;
        // Holds the key beyond the given cells until no trail is being laid, so 0 cells means that
        // closing the trail alone ends the stroke.
        bool untilClosed;
    };
    void steer(const Stroke& stroke) {
        held_ = (Chance(10) ? Keypad : Directions)[stroke.direction];
        game_.press(held_);
        // A cell is reckoned as 6 frames, less up to 5 so that strokes also end between corners: 2
        // cells take 7 to 12 frames. A stroke of 0 cells gets the minimum of 1.
        wait_ = std::max(1, 6 * stroke.cells - Pick(6));
        closeTrail_ = stroke.untilClosed;
        strokeLimit_ = BoardCols;
    }

    GameHarness& game_;
    GameMode mode_;
    std::mt19937 random_;
    int held_ = 0;
    int wait_ = 0;
    bool closeTrail_ = false;
    int strokeLimit_ = 0;
    std::deque<Stroke> plan_;
    // In a hundred of the player's choices in a game, how many are looked ahead.
    static constexpr int SkillLevels[4] = {0, 60, 90, 98};
    int skill_ = 0;
    LookAheadPlayer lookAhead_;
    bool planning_ = false, planStarted_ = false;
    int planPhase_ = 0;
};

}   // namespace

// The order matters: BrokenGround looks up cells from the movers' positions and counts, which
// BrokenMover must have found to be in range.
std::string BrokenPlayInvariant(const RuleExceptions& exceptions) {
    std::string broken = BrokenCell();
    if (broken.empty()) broken = BrokenMover();
    if (broken.empty()) broken = BrokenGround(exceptions);
    if (!broken.empty()) return broken;
    if (gameState.score < 0) return "score " + std::to_string(gameState.score);
    if (gameState.score != gameState.shownScore)
        return "score " + std::to_string(gameState.score) + " not shown, " + std::to_string(gameState.shownScore) +
               " is";
    if (gameState.lifeMeter > 99) return "life meter " + std::to_string(gameState.lifeMeter);
    return "";
}

CaptureStart StartOfCapture(const BoardView& before) {
    CaptureStart start;
    std::copy(std::begin(before.cells), std::end(before.cells), start.cells);
    // The copy was taken before the tick, when the arrow's latest trail cell may not yet be marked
    // on the board. It must be set before the replacement below, which turns the whole trail into
    // Filled.
    if (before.arrow.laying) start.cells[before.arrow.trailCol * BoardRows + before.arrow.trailRow] = Trail;
    std::replace(std::begin(start.cells), std::end(start.cells), Trail, Filled);
    start.score = before.score;
    return start;
}

// Compares the live board with a flood fill of its own, so it must run before another frame moves
// the balls. Both errors count: open cells that no ball reaches, and claimed cells in a ball's
// region.
std::string BrokenCapture(const CaptureStart& start, const PlayReport& report) {
    const std::vector<bool> open = OpenAfterCapture(start);
    for (int col = 1; col < BoardCols - 1; ++col)
        for (int row = 1; row < BoardRows - 1; ++row) {
            const bool isOpen = playfield.at(col, row) == Empty;
            if (isOpen && !open[col * BoardRows + row])
                return "open " + CellName(col, row) + " without a ball after a capture";
            if (!isOpen && open[col * BoardRows + row])
                return "claimed " + CellName(col, row) + " in a ball's region after a capture";
        }
    // A net number: cells that the capture reopened are subtracted from those it claimed.
    const int claimed = std::count(std::begin(start.cells), std::end(start.cells), Empty) - CountCells(Empty);
    // Strictly fewer: with 100 cells allowed, 99 open cells complete the level and 100 do not.
    const bool complete = CountCells(Empty) < gameState.emptyCellsAllowed;
    if (complete != report.levelComplete)
        return std::string(complete ? "level not complete" : "level complete") + " with " +
               std::to_string(CountCells(Empty)) + " open cells, " + std::to_string(gameState.emptyCellsAllowed) +
               " allowed";
    // Claiming 30 cells from a score of 500 must give 800, or 1000 if it completes the level. The
    // sum uses the points in the report, not the live score.
    const int score = start.score + 10 * claimed + (complete ? 200 : 0);
    if (start.score + report.capturePoints != score)
        return "score " + std::to_string(start.score + report.capturePoints) + " after a capture of " +
               std::to_string(claimed) + " cells from " + std::to_string(start.score) + ", not " +
               std::to_string(score);
    return "";
}

namespace {
// What the checks of the cell ticks carry from one tick to the next.
struct Watch {
    RuleExceptions exceptions;       // from the last tick until the next
    RuleExceptions exceptionsNext;   // from the next tick on
};

// Which movers may stand off their ground after the next tick, as this one leaves the board.
void NoteStrays(bool bugsHeld, RuleExceptions& next) {
    // Looks one step ahead: a ball is excused if the cell it is heading for is not Empty now, or
    // is the arrow's trail cell. The marks are set anew each time, so an excuse lasts for one
    // tick.
    for (int i = 0; i < gameState.ballCount; ++i) {
        const int col = CellColumnAt(balls[i].x) + balls[i].dx, row = CellRowAt(balls[i].y) + balls[i].dy;
        next.strayBall[i] =
            playfield.at(col, row) != Empty || (arrow.laying && col == arrow.trailCol && row == arrow.trailRow);
    }
    // When bugsHeld is set every bug is excused. Otherwise only a bug that is off claimed ground
    // and not moving is; one that moves must be on claimed ground after the next tick.
    for (int i = 0; i < gameState.bugCount; ++i)
        next.strayBug[i] = bugsHeld || (!OnClaimedGround(bugs[i]) && bugs[i].dx == 0 && bugs[i].dy == 0);
}

// The cells the capture that began at `start` reopened, until they are claimed again.
void NoteReopened(const CaptureStart& start, RuleExceptions& exceptions) {
    // Runs only after captures, so a mark stays until a later capture finds the cell Filled or
    // Interior again.
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        if (start.cells[cell] != Empty && playfield.cells[cell] == Empty) exceptions.reopened[cell] = true;
        if (playfield.cells[cell] == Filled || playfield.cells[cell] == Interior) exceptions.reopened[cell] = false;
    }
}

// Checks the cell tick that `report` tells of, which began on the board `before` shows.
std::string BrokenCellTick(const BoardView& before, const PlayReport& report, Watch& watch) {
    std::string broken;
    // The capture is judged first, and the cells it reopened are noted before the general check,
    // which would otherwise report bugs and Interior cells beside them.
    if (report.captured) {
        const CaptureStart capture = StartOfCapture(before);
        broken = BrokenCapture(capture, report);
        NoteReopened(capture, watch.exceptionsNext);
        std::copy(std::begin(watch.exceptionsNext.reopened), std::end(watch.exceptionsNext.reopened),
                  watch.exceptions.reopened);
    }
    // What was noted after the last tick now applies to this one. NoteStrays must come after the
    // check, since its marks are meant for the next tick.
    watch.exceptions = watch.exceptionsNext;
    if (broken.empty()) broken = BrokenPlayInvariant(watch.exceptions);
    NoteStrays(report.ballHit, watch.exceptionsNext);
    return broken;
}
}   // namespace

void SoakPlay(GameHarness& game, GameMode mode, uint32_t seed, long frames, SoakTally& tally) {
    RandomPlayer player(game, mode, seed);
    Watch watch;
    bool wasInGame = appFlags.inGame;
    int lastPhase = phaseState.phase;
    int lastStep = gameState.stepFrame;
    for (long n = 0; n < frames && tally.fault.empty(); ++n) {
        player.beforeFrame();
        // Taken after the player has set the keys and before the frame runs, as the state that
        // both the tick check and JudgeFrame compare with.
        const BoardView before = ViewOfTheGame();
        const long ticksBefore = cellTicksPlayed.ticks;
        game.runFrames(1);
        ++tally.frames;
        if (!game.running()) {
            tally.fault = "the program closed";
            break;
        }
        // A changed counter means that this frame played a cell tick, and latest is then the
        // report of it.
        if (cellTicksPlayed.ticks != ticksBefore) {
            const std::string broken = BrokenCellTick(before, cellTicksPlayed.latest, watch);
            if (!broken.empty()) tally.fault = "frame " + std::to_string(game.frame()) + ": " + broken;
        }
        // Judges frames without a cell tick as well. A fault already found by the tick check is
        // kept, so the first one is reported.
        const FrameVerdict verdict = JudgeFrame(before, ViewOfTheGame());
        if (verdict.captured) ++tally.captures;
        if (!verdict.broken.empty() && tally.fault.empty())
            tally.fault = "frame " + std::to_string(game.frame()) + ": " + verdict.broken;
        const bool inGame = appFlags.inGame;
        if (inGame && !wasInGame) ++tally.games;
        if (inGame && phaseState.phase != lastPhase) {
            if (phaseState.phase == PhaseLevelStart) ++tally.levelsStarted;
            if (phaseState.phase == PhaseLevelComplete) ++tally.levelsCompleted;
            if (phaseState.phase == PhaseGameOver) ++tally.gameOvers;
        }
        // A game that starts with the phase already at PhaseLevelStart shows no change of phase,
        // so the count above misses it. Requiring an unchanged phase keeps a start from being
        // counted twice.
        if (inGame && !wasInGame && phaseState.phase == lastPhase && phaseState.phase == PhaseLevelStart)
            ++tally.levelsStarted;
        if (inGame && gameState.levelNumber > tally.highestLevel) tally.highestLevel = gameState.levelNumber;
        const bool levelStarted = phaseState.phase != lastPhase && phaseState.phase == PhaseLevelStart;
        const bool newLevel = inGame && (!wasInGame || levelStarted);
        // Marks from the old board mean nothing on a new one, so they must go before the check
        // below.
        if (newLevel) watch.exceptions = watch.exceptionsNext = RuleExceptions{};
        if (inGame && gameState.stepFrame == 0) {
            // The step can rest at 0 for several frames, so only its arrival there is counted. The
            // check below still runs on each of those frames.
            if (lastStep != 0) ++tally.cellTicks;
            const std::string broken = tally.fault.empty() ? BrokenPlayInvariant(watch.exceptions) : "";
            if (!broken.empty()) tally.fault = "frame " + std::to_string(game.frame()) + ": " + broken;
        }
        // Updated last, because the tests above compare this frame with the one before.
        wasInGame = inGame;
        lastPhase = phaseState.phase;
        lastStep = gameState.stepFrame;
    }
    // Asked only when nothing broke, so that a broken rule is not replaced by a complaint about a
    // run it cut short.
    if (tally.fault.empty()) tally.fault = MissingFromTheRun(tally);
}

// Runs shorter than the two limits pass without a capture or a completed level, since a short
// random run may well see neither.
std::string MissingFromTheRun(const SoakTally& tally) {
    if (tally.frames >= FramesToSeeACapture && tally.captures == 0)
        return "no capture in " + std::to_string(tally.frames) + " frames";
    if (tally.frames >= FramesToSeeALevelCompleted && tally.levelsCompleted == 0)
        return "no level completed in " + std::to_string(tally.frames) + " frames";
    return "";
}
