#include "tests/game_harness.h"

#include "app/replay_script.h"
#include "app/shell.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/scripted_dialogs.h"
#include "playfield/playfield.h"
#include "ui/high_scores.h"

void ResetProgramRecords() {
    ResetGameRecords();
    ClearPlayfieldRecords();
    ResetRandom();
    ResetHighScores();
    scriptedDialogs = ScriptedDialogs{};
}

GameHarness::GameHarness() {
    ResetProgramRecords();
    gameWindow = &window;
    running_ = StartUp();
}

GameHarness::~GameHarness() {
    if (running_) Shutdown();
    gameWindow = nullptr;
}

void GameHarness::deliver(Event event) {
    window.schedule(frame() + 1, event);
    script_ += EventLine(frame() + 1, event) + "\n";
}

void GameHarness::press(int key) { deliver(Event{EventKeyDown, key, false}); }
void GameHarness::release(int key) { deliver(Event{EventKeyUp, key, false}); }
void GameHarness::activate(bool active) { deliver(Event{EventActivate, VkNone, active}); }

void GameHarness::runFrames(int frames) {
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
    runUntil([] { return gameState.stepFrame == 0; }, 6);
}

void GameHarness::startCampaign() {
    tap(Vk1);
    runFrames(1);
}

void GameHarness::startTraining(int ballsChoice, int bugsChoice, int clearBlocksChoice) {
    const TrainingAnswer answer{true, ballsChoice, bugsChoice, clearBlocksChoice};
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

void PutBall(int slot, int col, int row, int dx, int dy) {
    balls[slot] = Ball{CellLeft(col), CellTop(row), dx, dy, 0};
}
