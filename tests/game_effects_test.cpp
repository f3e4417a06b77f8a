// Which effect each event of play sounds, and from which side of the board:
// every effect file holds a constant level of its own, so one captured frame
// names the effects playing and the columns they were placed at.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "doubles/headless_audio_output.h"
#include "game/frame_driver.h"
#include "playfield/cell_tick.h"
#include "playfield/playfield.h"
#include "tests/audio_fixtures.h"
#include "tests/game_harness.h"

using enum BugKind;
using enum CellCode;
using enum Heading;

namespace {

struct Heard {
    SoundEffect effect;
    int column;
};

// Level 1 in play on a board with only the frame claimed, the arrow on the frame
// at (40, 0), one ball far off at (5, 20) and no bug.
void QuietBoard(GameHarness& game) {
    game.startCampaign();
    ResetPlayfield();
    PutArrow(40, 0);
    arrow.laying = 0;
    gameState.ballCount = 1;
    PutBall(0, 5, 20, 1, 1);
    gameState.bugCount = 0;
    gameState.lifeMeter = 50;
    gameState.emptyCellsAllowed = 0;
}

void BallBeside(CellCode code) {
    PutBall(0, 5, 10, 1, 1);
    playfield.at(6, 10) = code;
}

void ArrowOpenBesideTheBall() {
    PutBall(0, 5, 10, 1, 1);
    arrow.x = CellLeft(6);
    arrow.y = CellTop(10);
}

// The arrow comes back onto claimed (40, 1) from open (40, 2).
void ArrowClosesItsTrail() {
    playfield.at(40, 1) = Filled;
    arrow.x = CellLeft(40);
    arrow.y = CellTop(1);
    arrow.laying = 1;
    arrow.trailCol = 40;
    arrow.trailRow = 2;
}

struct Case {
    const char* event;
    void (*seed)(GameHarness&);
    void (*cause)(GameHarness&);
    std::vector<Heard> heard;
};

const Case Cases[] = {
    {"ball bounces",
     [](GameHarness& game) {
         QuietBoard(game);
         BallBeside(Filled);
     },
     [](GameHarness&) { PlayReported(CellTick({})); },
     {{SoundBallBounce, 5}}},
    {"trail closes",
     [](GameHarness& game) {
         QuietBoard(game);
         ArrowClosesItsTrail();
     },
     [](GameHarness&) { PlayReported(CellTick({})); },
     {{SoundTrailClosed, 40}}},
    {"arrow blocked by its trail",
     [](GameHarness& game) {
         QuietBoard(game);
         playfield.at(41, 0) = Trail;
     },
     [](GameHarness&) { PlayReported(CellTick({.right = true})); },
     {{SoundArrowBlocked, 40}}},
    {"ball runs into the trail",
     [](GameHarness& game) {
         QuietBoard(game);
         BallBeside(Trail);
     },
     [](GameHarness&) { PlayReported(CellTick({})); },
     {{SoundBallOnTrail, 5}}},
    {"ball meets the arrow",
     [](GameHarness& game) {
         QuietBoard(game);
         ArrowOpenBesideTheBall();
     },
     [](GameHarness&) { PlayReported(CellTick({})); },
     {{SoundBallMeetsArrow, 5}}},
    {"bug meets the arrow",
     [](GameHarness& game) {
         QuietBoard(game);
         gameState.bugCount = 1;
         bugs[0] = Bug{CellLeft(39), CellTop(0), 0, 0, 9, Crawler, Right, 0};   // crawls right along the frame
     },
     [](GameHarness&) { PlayReported(CellTick({})); },
     {{SoundBugMeetsArrow, 40}}},
    {"pause",
     [](GameHarness& game) { game.startCampaign(); },
     [](GameHarness& game) {
         game.tap(VkP);
         game.runFrames(1);
     },
     {{SoundInterrupt, CentreColumn}}},
    {"menu choice",
     [](GameHarness&) {},
     [](GameHarness& game) {
         game.tap(Vk1);
         game.runFrames(1);
     },
     {{SoundMenuChoice, CentreColumn}}},
    {"back to the menu",
     [](GameHarness& game) {
         game.startCampaign();
         game.tap(VkEscape);
         game.runFrames(1);
     },
     [](GameHarness& game) {
         game.tap(VkY);
         game.runFrames(1);
     },
     {{SoundBackToMenu, CentreColumn}}},
    {"level complete",
     [](GameHarness& game) {
         QuietBoard(game);
         ArrowClosesItsTrail();
         gameState.emptyCellsAllowed = BoardCellCount;
     },
     [](GameHarness&) { PlayReported(CellTick({})); },
     {{SoundTrailClosed, 40}, {SoundLevelComplete, CentreColumn}}},
    {"game over",
     [](GameHarness& game) {
         QuietBoard(game);
         ArrowOpenBesideTheBall();
         gameState.lifeMeter = 5;
     },
     [](GameHarness&) { PlayReported(CellTick({})); },
     {{SoundBallMeetsArrow, 5}, {SoundGameOver, CentreColumn}}},
    {"the name entry opens",
     [](GameHarness& game) {
         QuietBoard(game);
         gameState.lifeMeter = 5;
         gameState.score = 5000;   // a place in the table
         ArrowOpenBesideTheBall();
         PutBall(0, 4, 9, 1, 1);   // beside it at the next cell tick
         game.tap(VkOther);
         game.runToCellTick();
     },
     [](GameHarness& game) { game.runUntil([] { return appFlags.inGame == 0; }, 300); },
     {{SoundMenuChoice, CentreColumn}}},
};

TEST(EffectWiring, EachEventSoundsItsEffectFromItsColumn) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.event);
        GameHarness game;
        // Effects of known levels in place of the generated ones, which the play
        // directory only links to.
        for (int effect = 0; effect < SoundEffectCount; ++effect)
            std::filesystem::remove(SoundEffectFileName(static_cast<SoundEffect>(effect)));
        WriteEffectFiles();
        HeadlessAudioOutput output;
        DestroySoundDevice();
        audioOutput = &output;
        appFlags.soundAvailable = LoadSoundEffects();
        ASSERT_TRUE(appFlags.soundAvailable);
        c.seed(game);
        output.capture(EffectFrames);   // whatever the seeding sounded has ended
        output.clearCapture();
        c.cause(game);
        output.capture(10);
        double left = 0, right = 0;
        for (const Heard& heard : c.heard) {
            const ChannelGains gains = PanGains((heard.column - CentreColumn) * PanPerColumn);
            left += EffectLevel(heard.effect) * gains.left;
            right += EffectLevel(heard.effect) * gains.right;
        }
        EXPECT_NEAR(output.captured()[10], left, 2.0);
        EXPECT_NEAR(output.captured()[11], right, 2.0);
        DestroySoundDevice();
        audioOutput = nullptr;
    }
}

}   // namespace
