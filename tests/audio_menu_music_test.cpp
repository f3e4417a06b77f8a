// When the song plays, screen by screen: it plays in the menu and through its
// dialogs without starting over, stops for a game, follows M in the menu only,
// and begins again from its first note whenever it is started anew.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/game_state.h"
#include "doubles/headless_audio_output.h"
#include "doubles/scripted_dialogs.h"
#include "playfield/playfield.h"
#include "tests/game_harness.h"

namespace {

// Counts the song's starts: each time a song begins, its stream hands the
// synthesiser the instruments it will play.
class StartCountingSynth : public MidiSynth {
public:
    explicit StartCountingSynth(int& starts) : starts_(starts) {}
    void shortMessage(uint32_t) override {}
    void silence() override {}
    void render(float*, int) override {}
    void prepare(const std::vector<uint32_t>&) override { ++starts_; }

private:
    int& starts_;
};

void Tap(GameHarness& game, int key) {
    game.tap(key);
    game.runFrames(1);
}

void LeaveTheGame(GameHarness& game) {
    Tap(game, VkEscape);
    Tap(game, VkY);
}

// A campaign lost on its first cell tick with a score for the table.
void LoseACampaignWithAGoodScore(GameHarness& game) {
    Tap(game, Vk1);
    gameState.bugCount = 0;
    gameState.lifeMeter = 5;
    gameState.score = 5000;
    PutArrow(10, 0);
    PutBall(0, 11, 2, -1, -1);   // comes down on the arrow
    game.tap(VkOther);
    game.runToCellTick();
    ASSERT_EQ(phaseState.phase, PhaseGameOver);
    ASSERT_TRUE(game.runUntil([] { return appFlags.inGame == 0; }, 300));
}

TEST(MenuMusic, PlaysThroughTheMenuAndStartsAfreshOnlyWhenItWasOff) {
    struct Step {
        const char* what;
        void (*action)(GameHarness& game);
        bool playing;
        int starts;   // how often the song began from its first note in this step
    };
    const Step steps[] = {
        {"Help and back", [](GameHarness& game) { Tap(game, Vk4); }, true, 0},
        {"Top Ten and back", [](GameHarness& game) { Tap(game, Vk3); }, true, 0},
        {"the quit question answered No",
         [](GameHarness& game) {
             scriptedDialogs.quitAnswers.push_back(false);
             Tap(game, Vk5);
         },
         true, 0},
        {"Training Options cancelled",
         [](GameHarness& game) {
             scriptedDialogs.training.push_back(TrainingAnswer{false, 0, 0, 0});
             Tap(game, Vk2);
         },
         true, 0},
        {"M switches it off", [](GameHarness& game) { Tap(game, VkM); }, false, 0},
        {"Help with the music off", [](GameHarness& game) { Tap(game, Vk4); }, false, 0},
        {"M switches it on", [](GameHarness& game) { Tap(game, VkM); }, true, 1},
        {"a campaign starts in silence", [](GameHarness& game) { Tap(game, Vk1); }, false, 0},
        {"M in a game is no music key", [](GameHarness& game) { Tap(game, VkM); }, false, 0},
        {"leaving the game", LeaveTheGame, true, 1},
        {"M switches it off before a game", [](GameHarness& game) { Tap(game, VkM); }, false, 0},
        {"a training game", [](GameHarness& game) { game.startTraining(0, 0, 3); }, false, 0},
        {"its end brings the music back all the same", LeaveTheGame, true, 1},
        {"a lost campaign through the name entry", LoseACampaignWithAGoodScore, true, 1},
    };
    int starts = 0;
    HeadlessAudioOutput output;
    output.useSynth(std::make_unique<StartCountingSynth>(starts));
    GameHarness game(&output);
    ASSERT_TRUE(output.musicReady()) << "no music at start-up";
    EXPECT_EQ(starts, 1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = starts;
        step.action(game);
        EXPECT_EQ(output.musicReady(), step.playing);
        EXPECT_EQ(appFlags.musicPlaying, step.playing ? 1 : 0);
        EXPECT_EQ(starts - before, step.starts);
    }
}

}   // namespace
