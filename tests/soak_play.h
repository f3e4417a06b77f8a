#pragma once
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "playfield/play_report.h"
#include "playfield/playfield.h"
#include "tests/game_harness.h"
#include "tests/soak_watch.h"

// Long random play through the real main loop: a player that presses and
// releases keys at random (from a fixed seed, so a failure replays), starts a
// new game whenever the menu shows, and checks the rules of the board after
// every cell tick, around every capture, and after every frame that ends
// between cell ticks; and, from its own loop, judges every frame by what it
// did to the board (tests/soak_watch.h).

// What a soak run went through.
struct SoakTally {
    long frames = 0;
    long cellTicks = 0;
    int games = 0;
    int levelsStarted = 0;
    int levelsCompleted = 0;
    int highestLevel = 0;
    int gameOvers = 0;
    long captures = 0;   // that claimed open ground, as the soak's own judge saw them
    std::string fault;   // the first broken rule, with its frame; empty while all hold
};

// Where the rules let movers stand off their own ground for now. A ball's
// bounce does not test its new direction, and the trail is laid and claimed
// after the balls have bounced, so a ball may stand on a cell that was not open
// when the tick that sent it there ended, or on the trail laid on the cell it
// went to. A capture reopens the claimed cell a ball stands on, beside
// interior cells or under a bug perhaps. When a ball hit holds the bugs, each
// goes one more cell along its way untested, possibly onto open ground or the
// trail; a bug off claimed ground stays adrift until it steps back onto it.
struct RuleExceptions {
    bool strayBall[BallSlots] = {};
    bool strayBug[BugSlots] = {};
    bool reopened[BoardCellCount] = {};   // until claimed again
};

// The first rule of the board and the records that does not hold, or "" when
// all do. Call it between cell ticks (stepFrame 0) while a game is on.
std::string BrokenPlayInvariant(const RuleExceptions& exceptions = {});

// The board and the score as a capture finds them, once the trail is claimed.
struct CaptureStart {
    CellCode cells[BoardCellCount];
    int score;
};
// The start of a capture in the cell tick that follows the board `before`
// shows: the trail laid on to the arrow's cell and claimed.
CaptureStart StartOfCapture(const BoardView& before);
// The first rule of the capture that began at `start` that the records and
// the tick's `report` break, or "" when all hold: the open cells are exactly
// the regions of cells open at the start that hold a ball (a ball's own cell
// is open even if it was claimed), the level is complete when fewer open cells
// are left than it allows, and the capture scored 10 for each cell claimed,
// 200 more when the level is complete.
std::string BrokenCapture(const CaptureStart& start, const PlayReport& report);

// What a run of `tally.frames` frames has not seen that the random player
// makes long before then: a capture, a completed level. "" when it saw both or
// was too short to need them.
constexpr long FramesToSeeACapture = 5000;
constexpr long FramesToSeeALevelCompleted = 50000;
std::string MissingFromTheRun(const SoakTally& tally);

// Plays `frames` more frames of random `mode` games on `game`, which must show
// the menu or a game of that mode; stops early at the first broken rule.
void SoakPlay(GameHarness& game, GameMode mode, uint32_t seed, long frames, SoakTally& tally);
