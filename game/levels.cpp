/*
 * Takes a game from the menu's choice through its levels and out again. Starting a game prepares
 * the screen, score and music, then sets up the level that the stored number selects. Ending a
 * level picks the board to show and stops play; in a campaign the raised number takes effect at
 * the next SetUpLevel.
 */
#include "game/levels.h"

#include "audio/music_switch.h"
#include "core/game_state.h"
#include "core/random.h"
#include "game/board_drawing.h"
#include "game/phases.h"
#include "gfx/display_device.h"
#include "playfield/level_board.h"
#include "playfield/score.h"
#include "screens/game_screen.h"
#include "screens/picture_assets.h"
#include "screens/status_line.h"

using enum GameMode;

namespace {

constexpr int LastTabledLevel = 19;
// Tile set and picture of campaign levels 1..19.
constexpr int CampaignTileSets[LastTabledLevel] = {0, 1, 2, 3, 4, 5, 2, 0, 1, 5, 4, 2, 5, 5, 5, 5, 5, 5, 5};
constexpr int CampaignPictures[LastTabledLevel] = {0, 1, 2, 3, 4, 5, 3, 5, 0, 2, 4, 5, 5, 5, 5, 5, 5, 5, 5};

}   // namespace

LevelPlan PlanOfLevel(int level) {
    if (level == 0) {
        const int ballCount = trainingOptions.ballsChoice + 1;
        return {ballCount, trainingOptions.bugsChoice, ballCount * (130 - 10 * trainingOptions.clearBlocksChoice), -1,
                -1};
    }
    if (level > LastTabledLevel) {
        // Level 20 allows 9 * 55 = 495 empty cells, and the floor of 350 applies from level 37,
        // where the formula gives 342.
        const int allowed = 9 * (75 - level);
        return {9, 10, allowed < 350 ? 350 : allowed, -1, -1};
    }
    // Level 4 has 2 balls and 3 bugs and allows 85 * 2 = 170 empty cells; level 10 reaches 55 per
    // ball, which then stays.
    const int ballCount = (level + 1) / 2;
    const int bugCount = ballCount + (level % 2 == 0 ? 1 : 0);
    const int perBall = level <= 10 ? 105 - 5 * level : 55;
    return {ballCount, bugCount, perBall * ballCount, CampaignTileSets[level - 1], CampaignPictures[level - 1]};
}

void ChooseGame(int levelNumber) { gameState.levelNumber = levelNumber; }

void StartNewGame() {
    CreateBoardSurfaces();
    if (displayDevice) {
        displayDevice->clearSurface(0);
        displayDevice->flip();
        displayDevice->applyStoredPalette(GamePaletteSlot);
    }
    // Has to come before SetUpLevel, which settles the score and draws the status line.
    StartScore(CurrentGameMode() == Campaign ? 50 : 0);
    SilenceMusicForGame();
    SetUpLevel();
}

void SetUpLevel() {
    const LevelPlan plan = PlanOfLevel(gameState.levelNumber);
    if (plan.picture < 0) {
        // Training and the levels beyond the table: picture first, then tiles, both at random.
        LoadLevelPicture(RandomInRange(0, 6));
        SelectTileSet(RandomInRange(0, 6));
    } else {
        SelectTileSet(plan.tileSet);
        LoadLevelPicture(plan.picture);
    }
    gameState.exitAsked = 0;
    EnterPhase(PhaseLevelStart, 200);
    SetUpBoard(plan.balls, plan.bugs, plan.emptyCellsAllowed);
    // Comes after the picture is loaded and the board set up, since the repaint reads both.
    ResetDrawnCells();
    DrawChangedCells();
    SettleScore();
    DrawStatusLine();
    gameState.playStopped = 0;
    gameState.waitForKey = 1;
    appFlags.inGame = 1;
}

void EndLevel(const PlayReport& report) {
    const bool campaign = CurrentGameMode() == Campaign;
    if (report.levelComplete) {
        EnterPhase(PhaseLevelComplete, campaign ? 150 : 300);
        if (campaign) ++gameState.levelNumber;
        // GameFrame moves nothing while this is set, but waitForKey is left alone so that the
        // board can time out.
        gameState.playStopped = 1;
    }
    if (report.gameOver) {
        EnterPhase(PhaseGameOver, campaign ? 250 : 150);
        gameState.playStopped = 1;
    }
}

void LeaveGame() {
    gameState.waitForKey = 1;
    ResumeMusicAfterGame();
    appFlags.inGame = 0;
}
