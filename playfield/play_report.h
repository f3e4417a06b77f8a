#pragma once
#include "core/sound_effect.h"
#include "playfield/playfield.h"

// What a step of the rules did, for the floor that plays and draws it: the
// rules change only the play's records and say here what the player must hear
// and see. The effects are in the order the rules made them, each with the
// board column it sounds from.

struct ReportedEffect {
    SoundEffect effect;
    int column;
};

struct PlayReport {
    // A tick sounds at most six hits and a game over for each hit, and a
    // bounce, for every ball; or a bounce for every ball, two hits and their
    // game overs for every bug, the blocked arrow, the closed trail and the
    // level's end.
    static constexpr int MaxEffects = BallSlots * (6 * 2 + 1) + BugSlots * 2 * 2 + 3;

    ReportedEffect effects[MaxEffects];
    int effectCount = 0;

    bool cellTick = false;   // the movers stood on their cells and the rules of the tick ran
    // What the screen must redraw.
    bool cellsChanged = false;
    bool scoreChanged = false;
    bool lifeChanged = false;

    // The level's end, for the floor that runs the levels: the level is
    // complete (its bonus already scored), or the game is over; both can come
    // in one tick, the level first.
    bool levelComplete = false;
    bool gameOver = false;

    // A ball hit this tick: the bugs went on one more cell untested.
    bool ballHit = false;
    // The trail closed and the capture ran, scoring these points, the level's
    // bonus included (fewer than none when it reopened the claimed cell a ball stood on).
    bool captured = false;
    int capturePoints = 0;

    void sound(SoundEffect effect, int column) {
        if (effectCount < MaxEffects) effects[effectCount++] = ReportedEffect{effect, column};
    }
};
