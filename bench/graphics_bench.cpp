// What drawing costs: a whole game frame on a busy level (movers, cell steps,
// composition, the flip and showing the page the way the window does, at 1x
// and 2x), its composition alone, and one menu frame shown the same way, next
// to BM_PlainCopyOfAPage, a bare copy of a page and its true-colour image.
// Runs on the generated data files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "core/game_state.h"
#include "core/random.h"
#include "game/frame_driver.h"
#include "game/levels.h"
#include "doubles/headless_window.h"
#include "platform/surface_presenter.h"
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

// A window surface in memory, scaled `scale` times, shown to as the real
// window shows pages: only what changed.
class TrueColourScreen {
public:
    explicit TrueColourScreen(int scale)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, PageWidth * scale, PageHeight * scale, 32, SDL_PIXELFORMAT_RGB888)) {}
    ~TrueColourScreen() { SDL_FreeSurface(surface_); }
    TrueColourScreen(const TrueColourScreen&) = delete;
    TrueColourScreen& operator=(const TrueColourScreen&) = delete;

    void show(const uint8_t* page) {
        presenter_.draw(surface_, page, displayDevice->installedPalette(), changed_);
        for (const SDL_Rect& rect : changed_) drawnPixels_ += int64_t(rect.w) * rect.h;
        benchmark::DoNotOptimize(surface_->pixels);
        benchmark::ClobberMemory();
    }
    // Pages shown, and the share of the surface redrawn in each on average.
    void count(benchmark::State& state) const {
        state.SetBytesProcessed(state.iterations() * int64_t(PageWidth * PageHeight));
        state.counters["redrawn"] = double(drawnPixels_) / (double(surface_->w) * surface_->h * state.iterations());
    }

private:
    SDL_Surface* surface_;
    SurfacePresenter presenter_;
    std::vector<SDL_Rect> changed_;
    int64_t drawnPixels_ = 0;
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
    TrueColourScreen screen(1);
    GameDisplay& display = *displayDevice;
    for (auto _ : state) {
        display.blitToBack(Point{0, 0}, backgroundSurface, Rect{0, 0, PageWidth, PageHeight});
        for (const Sprite& s : sprites)
            display.blitToBack(s.at, spriteSheet, Rect{12 * s.column, 0, 12 * s.column + 12, 12});
        screen.show(display.view(0).pixels);
    }
    screen.count(state);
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
    TrueColourScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        gameState.waitForKey = 0;
        gameState.lifeMeter = 99;
        GameFrame({});
        screen.show(displayDevice->frontPage().pixels);
    }
    screen.count(state);
}
BENCHMARK(BM_WholeGameFrameOnABusyLevel)->Arg(1)->Arg(2);

// One menu frame: clear, up to 50 falling balls, the logo, the panel, the flip,
// and showing the page as the window does.
void BM_MenuFrame(benchmark::State& state) {
    StartedDisplay started;
    if (!started.ready(state)) return;
    ResetGameRecords();
    ResetRandom();
    appFlags.musicPlaying = 1;
    ShowMenuScreen();
    TrueColourScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MenuFrame();
        screen.show(displayDevice->frontPage().pixels);
    }
    screen.count(state);
}
BENCHMARK(BM_MenuFrame)->Arg(1)->Arg(2);

}  // namespace
