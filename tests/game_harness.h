#pragma once
#include <functional>
#include <string>

#include "app/devices.h"
#include "app/replay_window.h"
#include "doubles/headless_dialog_host.h"
#include "platform/keys.h"
#include "tests/scratch_directory.h"

// The whole program without a display or sound, for game-level tests: every
// process-wide record is reset, the program starts up in a scratch play
// directory holding the data files, and the test feeds key events and runs
// frames of the real main loop, then inspects the grid, the movers and the
// records (or seeds them directly for a focused case).
class GameHarness {
public:
    // `audio` (null: none) is the output the program plays on; it must outlive the harness.
    explicit GameHarness(AudioOutput* audio = nullptr);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Key events delivered before the next frame, in the order given.
    void press(int key);
    void release(int key);
    void tap(int key) {
        press(key);
        release(key);
    }
    void activate(bool active);
    // Runs main-loop passes until `frames` more frames have run or the program closed.
    void runFrames(int frames);
    // Runs frames until `done` holds after one (at most `limit` frames); false if it never did.
    bool runUntil(const std::function<bool()>& done, int limit = 5000);
    // Runs frames up to and including the next cell tick.
    void runToCellTick();

    // Menu key 1: a campaign at level 1, waiting for its first key.
    void startCampaign();
    // Level 1 in play, past its first cell tick, on a board with only the frame
    // claimed: the arrow standing on the frame at (20, 0), one ball far off at
    // (40, 25) going down-right, no bug; score 500 (shown), life 50, 30 ticks
    // before the score decays.
    void startQuietPlay();
    // Menu key 2 with the Training Options dialog closed with OK on these choices.
    void startTraining(int ballsChoice, int bugsChoice, int clearBlocksChoice);

    int frame() const { return window.loopFrames(); }
    // The key and focus events fed so far, as lines of a zorvex-replay script.
    const std::string& script() const { return script_; }
    bool running() const { return running_; }

    ScratchDirectory play;
    ReplayWindow window;
    HeadlessDialogHost dialogs;   // answers from scriptedDialogs

private:
    void deliver(Event event);
    DevicesInUse devices_;
    bool running_ = false;
    std::string script_;
};

// Resets every process-wide record and the dialogs' scripted answers, as a
// fresh program has them.
void ResetProgramRecords();

// Seeding helpers for focused cases; call them between cell ticks (stepFrame 0).
void PutArrow(int col, int row);
void PutBall(int slot, int col, int row, int dx, int dy);
// Puts the step cycle on the frame before a cell tick and sets every mover back
// by the 2 pixels that frame carries it, so that its tick finds each mover on
// the cell it stands on now.
void PlaceForTheNextTick();
