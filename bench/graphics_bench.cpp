// What drawing costs: a whole game frame on a busy level (movers, cell steps,
// composition, the flip and the conversion of the shown page to true colour),
// its composition alone, and one menu frame, next to BM_PlainCopyOfAPage, a
// plain copy of a page's bytes. Runs on the generated data files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "core/game_state.h"
#include "core/random.h"
#include "game/frame_driver.h"
#include "game/levels.h"
#include "platform/headless_window.h"
#include "platform/page_conversion.h"
#include "playfield/board_drawing.h"
#include "playfield/playfield.h"
#include "screens/game_screen.h"
#include "screens/menu_screen.h"
#include "screens/picture_assets.h"

namespace {

// The display started on a headless window in the data directory, for one benchmark.
class StartedDisplay {
public:
    StartedDisplay() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(ZORVEX_DATA_DIR);
        gameWindow = &window_;
        ready_ = StartDisplay();
    }
    ~StartedDisplay() {
        displayDevice.reset();
        gameWindow = nullptr;
        std::filesystem::current_path(previous_);
    }
    // False, with the benchmark marked as skipped, when the display could not start.
    bool ready(benchmark::State& state) const {
        if (!ready_) state.SkipWithError("no display or no picture files in the data directory");
        return ready_;
    }

private:
    HeadlessWindow window_;
    std::filesystem::path previous_;
    bool ready_ = false;
};

// The conversion every shown page goes through on its way to the screen.
class TrueColourScreen {
public:
    void show(const uint8_t* page) {
        ConvertPage(page, displayDevice->installedPalette(), pixels_.data(), PageWidth * 4);
        benchmark::DoNotOptimize(pixels_.data());
        benchmark::ClobberMemory();
    }
    static void CountPages(benchmark::State& state) {
        state.SetBytesProcessed(state.iterations() * int64_t(PageWidth * PageHeight));
    }

private:
    std::vector<uint32_t> pixels_ = std::vector<uint32_t>(PageWidth * PageHeight);
};

void BM_ComposeBusyGameFrame(benchmark::State& state) {
    StartedDisplay started;
    if (!started.ready(state) || !CreateBoardSurfaces()) return;
    ResetGameRecords();
    ClearPlayfieldRecords();
    LoadLevelPicture(3);
    ResetPlayfield();
    for (int col = 1; col < 20; ++col)
        for (int row = 1; row < BoardRows - 1; ++row) playfield.at(col, row) = col < 19 ? Interior : Filled;
    DrawChangedCells();
    struct Sprite { Point at; int column; };
    std::vector<Sprite> sprites;
    for (int i = 0; i < BallSlots; ++i) sprites.push_back({Point{CellLeft(22 + 2 * i), CellTop(3 + 3 * i)}, 0});
    for (int i = 0; i < 10; ++i) sprites.push_back({Point{CellLeft(2 + i), CellTop(4 + 2 * i)}, 9 + i % 3});
    sprites.push_back({Point{CellLeft(19), CellTop(17)}, 3});
    TrueColourScreen screen;
    GameDisplay& display = *displayDevice;
    for (auto _ : state) {
        display.blitToBack(Point{0, 0}, backgroundSurface, Rect{0, 0, PageWidth, PageHeight});
        for (const Sprite& s : sprites)
            display.blitToBack(s.at, spriteSheet, Rect{12 * s.column, 0, 12 * s.column + 12, 12});
        screen.show(display.view(0).pixels);
    }
    TrueColourScreen::CountPages(state);
}
BENCHMARK(BM_ComposeBusyGameFrame);

// Level 9: ten balls and the most bugs; nobody steers, and the life meter is
// kept full so the level never ends.
void BM_WholeGameFrameOnABusyLevel(benchmark::State& state) {
    StartedDisplay started;
    if (!started.ready(state)) return;
    ResetGameRecords();
    ClearPlayfieldRecords();
    ResetRandom();
    gameState.levelNumber = 9;
    StartNewGame();
    TrueColourScreen screen;
    for (auto _ : state) {
        gameState.waitForKey = 0;
        gameState.lifeMeter = 99;
        GameFrame();
        screen.show(displayDevice->frontPage().pixels);
    }
    TrueColourScreen::CountPages(state);
}
BENCHMARK(BM_WholeGameFrameOnABusyLevel);

// One menu frame: clear, up to 50 falling balls, the logo, the panel, the flip
// (which shows the page on the headless window: a copy, no conversion).
void BM_MenuFrame(benchmark::State& state) {
    StartedDisplay started;
    if (!started.ready(state)) return;
    ResetGameRecords();
    ResetRandom();
    appFlags.musicPlaying = 1;
    ShowMenuScreen();
    for (auto _ : state) MenuFrame();
}
BENCHMARK(BM_MenuFrame);

}  // namespace
