/*
 * Runs the whole program inside a test, feeding it events timed by frame and stepping its main
 * loop. Input passes through deliver, which schedules an event on the window and appends the same
 * event to the replay script. The Put helpers and startQuietPlay write straight into the global
 * records instead, so the script does not carry those changes.
 */
#include "tests/game_harness.h"

#include "app/replay_script.h"
#include "app/shell.h"
#include "core/game_state.h"
#include "core/random.h"
#include "doubles/scripted_dialogs.h"
#include "playfield/playfield.h"
#include "ui/high_scores.h"

void ResetProgramRecords() {
    ResetGameRecords();
    ClearPlayfieldRecords();
    ResetRandom();
    ResetHighScores();
    scriptedDialogs = ScriptedDialogs{};
}

GameHarness::GameHarness(AudioOutput* audio) : devices_(Devices{&window, &dialogs, audio}) {
    ResetProgramRecords();
    running_ = StartUp();
}

GameHarness::~GameHarness() {
    // Skipped when StartUp failed or a pass has already ended the program.
    if (running_) Shutdown();
}

void GameHarness::deliver(Event event) {
    window.schedule(frame() + 1, event);
    script_ += EventLine(frame() + 1, event) + "\n";
}

void GameHarness::press(int key) { deliver(Event{EventKeyDown, key, false}); }
void GameHarness::release(int key) { deliver(Event{EventKeyUp, key, false}); }
void GameHarness::activate(bool active) { deliver(Event{EventActivate, VkNone, active}); }

void GameHarness::runFrames(int frames) {
    // The loop counts frames rather than passes: called with 10 at frame 40, it stops at frame 50.
    const int target = frame() + frames;
    while (running_ && frame() < target) running_ = RunOnePass();
}

bool GameHarness::runUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && running_; ++i) {
        runFrames(1);
        if (done()) return true;
    }
    return false;
}

void GameHarness::runToCellTick() {
    // If stepFrame is already 0, a frame still runs before the check, so this goes a full cycle of
    // 6 on to the next tick.
    runUntil([] { return gameState.stepFrame == 0; }, 6);
}

void GameHarness::startCampaign() {
    tap(Vk1);
    runFrames(1);
}

void GameHarness::startQuietPlay() {
    startCampaign();
    tap(VkOther);   // lets play start without steering
    runToCellTick();
    ResetPlayfield();
    gameState.bugCount = 0;
    gameState.ballCount = 1;
    PutBall(0, 40, 25, 1, 1);
    PutArrow(20, 0);
    gameState.score = gameState.shownScore = 500;
    gameState.decayTicks = 30;
    gameState.lifeMeter = 50;
}

void GameHarness::startTraining(int ballsChoice, int bugsChoice, int clearBlocksChoice) {
    const TrainingAnswer answer{true, ballsChoice, bugsChoice, clearBlocksChoice};
    // The answer must be queued, and its script line written, before key 2 opens the dialog.
    scriptedDialogs.training.push_back(answer);
    script_ += TrainingLine(answer) + "\n";
    tap(Vk2);
    runFrames(1);
}

void PutArrow(int col, int row) {
    arrow.x = arrow.safeX = CellLeft(col);
    arrow.y = arrow.safeY = CellTop(row);
    arrow.dx = arrow.dy = 0;
}

void PutBall(int slot, int col, int row, int dx, int dy) { balls[slot] = Ball{CellLeft(col), CellTop(row), dx, dy, 0}; }

void PlaceForTheNextTick() {
    // Only slots below ballCount and bugCount are moved, so set the counts first.
    for (int i = 0; i < gameState.ballCount; ++i) {
        balls[i].x -= 2 * balls[i].dx;
        balls[i].y -= 2 * balls[i].dy;
    }
    for (int i = 0; i < gameState.bugCount; ++i) {
        bugs[i].x -= 2 * bugs[i].dx;
        bugs[i].y -= 2 * bugs[i].dy;
    }
    arrow.x -= 2 * arrow.dx;
    arrow.y -= 2 * arrow.dy;
    gameState.stepFrame = 5;
}
