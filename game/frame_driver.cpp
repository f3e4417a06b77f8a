/*
 * Runs one frame of a game: it moves the play on, turns the report that comes back into sounds and
 * redrawn parts, composes the back page and shows it. Cell changes go into the background surface
 * and stay there, while balls, bugs and arrow are drawn anew over a copy of it. A message board
 * also acts as the timer that leads to the next level, the high scores or the menu.
 */
#include "game/frame_driver.h"

#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "game/board_drawing.h"
#include "game/levels.h"
#include "gfx/display_device.h"
#include "playfield/motion.h"
#include "playfield/playfield.h"
#include "playfield/score.h"
#include "screens/game_screen.h"
#include "screens/menu_screen.h"
#include "screens/message_boards.h"
#include "screens/picture_assets.h"
#include "screens/status_line.h"
#include "ui/high_score_entry.h"
#include "ui/high_scores.h"

using enum GameMode;

CellTicksPlayed cellTicksPlayed;

void PlayReported(const PlayReport& report) {
    for (int i = 0; i < report.effectCount; ++i) PlaySoundEffect(report.effects[i].effect, report.effects[i].column);
    if (report.lifeChanged) DrawLifeMeter();
    if (report.scoreChanged) DrawScore();
    if (report.cellsChanged) DrawChangedCells();
    if (report.levelComplete || report.gameOver) EndLevel(report);
    if (report.cellTick) {
        ++cellTicksPlayed.ticks;
        cellTicksPlayed.latest = report;
    }
}

namespace {

void DrawSprite(int x, int y, int column) {
    displayDevice->blitToBack(Point{x, y}, spriteSheet,
                              Rect{CellSize * column, 0, CellSize * column + CellSize, CellSize});
}

// The part of the cell the laying arrow is leaving that it has already uncovered.
void DrawGrowingTrail() {
    // s is how far the arrow has moved out of the cell. Each branch copies the part of the trail
    // sprite that belongs at the uncovered edge: with s = 4, moving right puts sheet columns 84 to
    // 87 just left of the arrow, and moving left puts columns 92 to 95 just right of it.
    const int s = StepPixels * gameState.stepFrame;
    constexpr int TrailLeft = 84, TrailRight = 96;   // the trail sprite's columns of pixels
    if (arrow.dx == 1)
        displayDevice->blitToBack(Point{arrow.x - s, arrow.y}, spriteSheet,
                                  Rect{TrailLeft, 0, TrailLeft + s, CellSize});
    else if (arrow.dx == -1)
        displayDevice->blitToBack(Point{arrow.x + CellSize, arrow.y}, spriteSheet,
                                  Rect{TrailRight - s, 0, TrailRight, CellSize});
    else if (arrow.dy == 1)
        displayDevice->blitToBack(Point{arrow.x, arrow.y - s}, spriteSheet, Rect{TrailLeft, 0, TrailRight, s});
    else if (arrow.dy == -1)
        displayDevice->blitToBack(Point{arrow.x, arrow.y + CellSize}, spriteSheet,
                                  Rect{TrailLeft, CellSize - s, TrailRight, CellSize});
}

void ComposeFrame() {
    // Flipping swaps the two pages, so the back page holds an older frame and must be covered
    // completely first.
    displayDevice->blitToBack(Point{0, 0}, backgroundSurface, Rect{0, 0, 640, 480});
    for (int i = 0; i < gameState.ballCount; ++i) DrawSprite(balls[i].x, balls[i].y, balls[i].frame);
    for (int i = 0; i < gameState.bugCount; ++i) DrawSprite(bugs[i].x, bugs[i].y, bugs[i].frame);
    DrawSprite(arrow.x, arrow.y, arrow.frame - 1);
    if (gameState.stepFrame != 0 && arrow.laying) DrawGrowingTrail();
}

void DrawBoard() {
    const bool campaign = CurrentGameMode() == Campaign;
    switch (phaseState.phase) {
    case PhaseLevelStart:
        if (campaign)
            DrawLevelNumberBoard();
        else
            DrawMessageBoard(TrainingStartBoard);
        break;
    case PhaseLevelComplete: DrawMessageBoard(campaign ? LevelCompleteBoard : TrainingCompleteBoard); break;
    case PhaseExitQuestion: DrawMessageBoard(ExitQuestionBoard); break;
    case PhasePause: DrawMessageBoard(PauseBoard); break;
    case PhaseGameOver: DrawMessageBoard(campaign ? GameOverBoard : TrainingOverBoard); break;
    default: break;
    }
}

void BoardTimedOut() {
    // Cleared before anything else, because SetUpLevel activates the next level's start board and
    // clearing afterwards would close it at once. SetUpLevel also changes the phase, so the tests
    // after it fail.
    phaseState.boardActive = 0;
    phaseState.boardFrame = 0;
    const bool campaign = CurrentGameMode() == Campaign;
    if (phaseState.phase == PhaseLevelComplete && campaign) SetUpLevel();
    if (phaseState.phase == PhaseLevelComplete && !campaign) {
        LeaveGame();
        ShowMenuScreen();
    }
    if (phaseState.phase == PhaseGameOver) {
        LeaveGame();
        if (campaign && QualifiesForHighScore(static_cast<uint32_t>(gameState.score))) EnterHighScore();
        ShowMenuScreen();
    }
}

void CountBoard() {
    DrawBoard();
    // The count stands still while a key is awaited, so a pause board of duration 3 stays up until
    // the key and is then drawn for three more frames.
    if (!gameState.waitForKey) ++phaseState.boardFrame;
    if (phaseState.boardFrame == phaseState.boardDuration) BoardTimedOut();
}

}   // namespace

void GameFrame(Steering steering) {
    // With playStopped set only the motion stops; the board below still counts, and its time-out
    // is what carries a finished level on.
    if (!gameState.waitForKey && !gameState.playStopped) {
        gameState.exitAsked = 0;   // any movement closes an unanswered exit question for good
        PlayReported(MotionStep(steering));
    }
    ComposeFrame();
    if (phaseState.boardActive) CountBoard();
    displayDevice->flip();
}

bool RestoreGameScreen() {
    displayDevice->clearSurface(backgroundSurface);
    SettleScore();
    DrawStatusLine();
    // The level picture's surface is reused, so switching away and back any
    // number of times never runs out of surfaces.
    if (pictureSurface == 0) {
        pictureSurface = displayDevice->createSurface(576, 396);
        if (pictureSurface == 0) return false;
    }
    LoadLevelPicture(levelPicture);
    // The background was cleared, so no cell may count as drawn. The picture has to be loaded by
    // now, since empty cells are copied from it.
    ResetDrawnCells();
    DrawChangedCells();
    return true;
}
