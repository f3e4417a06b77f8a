/*
 * Turns a level number into ball and bug counts, an empty-cell allowance and pictures, then fills
 * the shared game state from that plan. ChooseGame must set the number before StartNewGame, which
 * prepares surfaces, palette, score and music and hands over to SetUpLevel. Setting up frees the
 * mover slots, resets the playfield, places the movers and leaves motion waiting for a key.
 */
#include "game/levels.h"

#include "audio/music_switch.h"
#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "core/random.h"
#include "gfx/display_device.h"
#include "playfield/board_drawing.h"
#include "playfield/playfield.h"
#include "playfield/score.h"
#include "screens/game_screen.h"
#include "screens/picture_assets.h"
#include "screens/status_line.h"

namespace {

constexpr int LastTabledLevel = 19;
// Tile set and picture of campaign levels 1..19.
constexpr int CampaignTileSets[LastTabledLevel] = {0, 1, 2, 3, 4, 5, 2, 0, 1, 5, 4, 2, 5, 5, 5, 5, 5, 5, 5};
// Both tables are indexed by level - 1: level 7 has tile set 2 and picture 3.
constexpr int CampaignPictures[LastTabledLevel] = {0, 1, 2, 3, 4, 5, 3, 5, 0, 2, 4, 5, 5, 5, 5, 5, 5, 5, 5};

void PlaceArrow() {
    arrow.x = CellLeft(RandomInRange(8, 42));
    arrow.y = CellTop(0);
    arrow.dx = arrow.dy = 0;
    arrow.frame = 4;
    arrow.laying = 0;
}

// No two balls start in the same column.
void PlaceBall() {
    // An x of 0 marks a free slot; with none free the ball is silently left out.
    int slot = 0;
    while (slot < BallSlots && balls[slot].x != 0) ++slot;
    if (slot == BallSlots) return;
    Ball& ball = balls[slot];
    // Position and direction are drawn again until the ball is at least 10 pixels from each
    // earlier one. Columns are 12 pixels apart, so only a shared column is rejected.
    for (bool close = true; close;) {
        ball.x = CellLeft(RandomInRange(3, 47));
        ball.y = CellTop(RandomInRange(3, 32));
        // A draw of 0 gives 1 and a draw of 1 gives -1, so balls always move diagonally.
        ball.dx = 1 - 2 * RandomInRange(0, 2);
        ball.dy = 1 - 2 * RandomInRange(0, 2);
        ball.frame = 0;
        close = false;
        for (int j = 0; j < slot && !close; ++j) close = ball.x > balls[j].x - 10 && ball.x < balls[j].x + 10;
    }
}

// Bugs start on the bottom, left or right edge, never on the arrow's top edge.
void PlaceBug() {
    // Slots work as for balls, but bugs may share a starting cell.
    int slot = 0;
    while (slot < BugSlots && bugs[slot].x != 0) ++slot;
    if (slot == BugSlots) return;
    Bug& bug = bugs[slot];
    switch (RandomInRange(0, 3)) {
    case 0:
        bug.x = CellLeft(RandomInRange(2, 48));
        bug.y = CellTop(BoardRows - 1);
        break;
    case 1:
        bug.x = CellLeft(0);
        bug.y = CellTop(RandomInRange(2, 33));
        break;
    default:
        bug.x = CellLeft(BoardCols - 1);
        bug.y = CellTop(RandomInRange(2, 33));
        break;
    }
    bug.dx = bug.dy = 0;
    // One draw sets both kind and sprite column: kind 1 uses column 10.
    const int kind = RandomInRange(0, 3);
    bug.kind = kind;
    bug.frame = 9 + kind;
    bug.heading = NoHeading;
}

}   // namespace

LevelPlan PlanOfLevel(int level) {
    if (level == 0) {
        // With ballsChoice 2 and clearBlocksChoice 3, training has 3 balls and allows 3 * 100 =
        // 300 empty cells.
        const int ballCount = trainingOptions.ballsChoice + 1;
        return {ballCount, trainingOptions.bugsChoice, ballCount * (130 - 10 * trainingOptions.clearBlocksChoice), -1,
                -1};
    }
    if (level > LastTabledLevel) {
        // Level 20 allows 9 * 55 = 495; from level 37 on, where 9 * 38 = 342, the floor of 350
        // holds.
        const int allowed = 9 * (75 - level);
        return {9, 10, allowed < 350 ? 350 : allowed, -1, -1};
    }
    // Level 4 has 2 balls, 3 bugs and 2 * 85 = 170 allowed cells. The level must be at least 1
    // here, as it indexes the tables.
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
    StartScore(CurrentGameMode() == Campaign ? 50 : 0);
    SilenceMusicForGame();
    SetUpLevel();
}

void SetUpLevel() {
    // Must come before placing, which looks for slots with x 0 and so fills them from the front,
    // matching the counts the frame loops use.
    for (Ball& ball : balls) ball.x = 0;
    for (Bug& bug : bugs) bug.x = 0;
    const LevelPlan plan = PlanOfLevel(gameState.levelNumber);
    gameState.ballCount = plan.balls;
    gameState.bugCount = plan.bugs;
    gameState.emptyCellsAllowed = plan.emptyCellsAllowed;
    if (plan.picture < 0) {
        // Training and the levels beyond the table: picture first, then tiles, both at random.
        LoadLevelPicture(RandomInRange(0, 6));
        SelectTileSet(RandomInRange(0, 6));
    } else {
        SelectTileSet(plan.tileSet);
        LoadLevelPicture(plan.picture);
    }
    gameState.exitAsked = 0;
    gameState.decayTicks = 50;
    EnterPhase(PhaseLevelStart, 200);
    ResetPlayfield();
    PlaceArrow();
    // The movers start on whole cells, so the step count must start afresh with them.
    gameState.stepFrame = 0;
    for (int i = 0; i < gameState.ballCount; ++i) PlaceBall();
    for (int i = 0; i < gameState.bugCount; ++i) PlaceBug();
    DrawChangedCells();
    SettleScore();
    DrawStatusLine();
    arrow.laying = 0;
    gameState.playStopped = 0;
    gameState.waitForKey = 1;
    appFlags.inGame = 1;
}

void LeaveGame() {
    gameState.waitForKey = 1;
    ResumeMusicAfterGame();
    appFlags.inGame = 0;
}
