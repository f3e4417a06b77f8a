// What drawing costs: a whole game frame on a busy level (movers, cell steps,
// composition, the flip and showing the page the way the window does, at 1x,
// 2x and filled onto a 1366 x 768 screen, argument -1), its composition alone, a paused frame, and one menu frame shown
// the same way, next to BM_PlainCopyOfAPage, a bare copy of a page and its true-colour image. Each says the pixels it
// sent to the screen a frame (sent_px, in `rectangles` rectangles) against the pixels that really changed (changed_px,
// counted exactly with the clock stopped). Runs on the generated data files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "build_paths.h"
#include "core/game_state.h"
#include "core/random.h"
#include "game/board_drawing.h"
#include "game/frame_driver.h"
#include "game/levels.h"
#include "game/phases.h"
#include "pages/page_fill.h"
#include "platform/surface_presenter.h"
#include "playfield/playfield.h"
#include "screens/game_screen.h"
#include "screens/menu_screen.h"
#include "screens/picture_assets.h"

using enum CellCode;

namespace {

// A window surface in memory, scaled `scale` times, shown to as the real
// window shows pages: told by the display where the page can differ, it
// converts and sends only what changed there. It counts the pixels it sends
// and, with the clock stopped, the pixels that really changed.
class TrueColourWindow : public Window {
public:
    // FillScale: a 1366 x 768 screen, the page filled onto it at 960 x 720.
    TrueColourWindow(benchmark::State& state, int scale)
        : state_(state),
          scale_(scale == FillScale ? 1.5 : scale),
          shown_(PageWidth * PageHeight),
          surface_(scale == FillScale ? SDL_CreateRGBSurfaceWithFormat(0, 1366, 768, 32, SDL_PIXELFORMAT_RGB888)
                                      : SDL_CreateRGBSurfaceWithFormat(0, PageWidth * scale, PageHeight * scale, 32,
                                                                       SDL_PIXELFORMAT_RGB888)),
          presenter_(scale) {}
    ~TrueColourWindow() override { SDL_FreeSurface(surface_); }
    TrueColourWindow(const TrueColourWindow&) = delete;
    TrueColourWindow& operator=(const TrueColourWindow&) = delete;

    bool hasEvent() override { return false; }
    bool takeEvent(Event&) override { return false; }
    void waitForEvent() override {}
    bool takeSurfaceLoss() override { return false; }
    void limitNextPresent(const std::vector<PageArea>& areas) override {
        limit_ = areas;
        limited_ = true;
    }
    bool present(const uint8_t* page, const Rgb* palette) override {
        presenter_.draw(surface_, page, palette, changed_, limited_ ? &limit_ : nullptr);
        limited_ = false;
        benchmark::DoNotOptimize(surface_->pixels);
        benchmark::ClobberMemory();
        if (!counting_) return true;
        state_.PauseTiming();
        for (const SDL_Rect& rect : changed_) sentPixels_ += int64_t(rect.w) * rect.h;
        rectangles_ += int64_t(changed_.size());
        for (int i = 0; i < PageWidth * PageHeight; ++i) changedPixels_ += page[i] != shown_[i];
        std::copy(page, page + PageWidth * PageHeight, shown_.begin());
        ++frames_;
        state_.ResumeTiming();
        return true;
    }
    // From here on the frames are counted (the first, which shows everything, is not).
    void startCounting(const uint8_t* shown) {
        std::copy(shown, shown + PageWidth * PageHeight, shown_.begin());
        counting_ = true;
    }
    // Pixels sent to the screen a frame, against those of the page that changed, scaled alike.
    void count() const {
        const double frames = std::max<int64_t>(frames_, 1), area = scale_ * scale_;
        state_.SetBytesProcessed(state_.iterations() * int64_t(PageWidth * PageHeight));
        state_.counters["sent_px"] = double(sentPixels_) / frames;
        state_.counters["rectangles"] = double(rectangles_) / frames;
        state_.counters["changed_px"] = double(changedPixels_) * area / frames;
        state_.counters["sent_per_changed"] =
            changedPixels_ ? double(sentPixels_) / (double(changedPixels_) * area) : 0;
    }

private:
    benchmark::State& state_;
    const double scale_;
    std::vector<uint8_t> shown_;
    SDL_Surface* surface_;
    SurfacePresenter presenter_;
    std::vector<SDL_Rect> changed_;
    std::vector<PageArea> limit_;
    bool limited_ = false, counting_ = false;
    int64_t sentPixels_ = 0, rectangles_ = 0, changedPixels_ = 0, frames_ = 0;
};

// The display started on such a window in the data directory, for one benchmark.
class StartedDisplay {
public:
    StartedDisplay(benchmark::State& state, int scale)
        : window(state, scale), previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(ZORVEX_DATA_DIR);
        gameWindow = &window;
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
    TrueColourWindow window;

private:
    std::filesystem::path previous_;
    bool ready_ = false;
};

void BM_ComposeBusyGameFrame(benchmark::State& state) {
    StartedDisplay started(state, 1);
    if (!started.ready(state) || !CreateBoardSurfaces()) return;
    ResetGameRecords();
    ClearPlayfieldRecords();
    LoadLevelPicture(3);
    ResetPlayfield();
    for (int col = 1; col < 20; ++col)
        for (int row = 1; row < BoardRows - 1; ++row) playfield.at(col, row) = col < 19 ? Interior : Filled;
    DrawChangedCells();
    struct Sprite {
        Point at;
        int column;
    };
    std::vector<Sprite> sprites;
    sprites.reserve(BallSlots + 11);
    for (int i = 0; i < BallSlots; ++i) sprites.push_back({Point{CellLeft(22 + 2 * i), CellTop(3 + 3 * i)}, 0});
    for (int i = 0; i < 10; ++i) sprites.push_back({Point{CellLeft(2 + i), CellTop(4 + 2 * i)}, 9 + i % 3});
    sprites.push_back({Point{CellLeft(19), CellTop(17)}, 3});
    GameDisplay& display = *displayDevice;
    display.flip();
    started.window.startCounting(display.frontPage().pixels);
    for (auto _ : state) {
        display.blitToBack(Point{0, 0}, backgroundSurface, Rect{0, 0, PageWidth, PageHeight});
        for (const Sprite& s : sprites)
            display.blitToBack(s.at, spriteSheet, Rect{12 * s.column, 0, 12 * s.column + 12, 12});
        display.flip();
    }
    started.window.count();
}
BENCHMARK(BM_ComposeBusyGameFrame);

// Level 9 of a fresh campaign: ten balls and the most bugs.
void StartBusyLevel() {
    ResetGameRecords();
    ClearPlayfieldRecords();
    ResetRandom();
    gameState.levelNumber = 9;
    StartNewGame();
}

// Level 9: ten balls and the most bugs; nobody steers, and the life meter is
// kept full so the level never ends.
void BM_WholeGameFrameOnABusyLevel(benchmark::State& state) {
    StartedDisplay started(state, static_cast<int>(state.range(0)));
    if (!started.ready(state)) return;
    StartBusyLevel();
    GameFrame({});
    started.window.startCounting(displayDevice->frontPage().pixels);
    for (auto _ : state) {
        gameState.waitForKey = 0;
        gameState.lifeMeter = 99;
        GameFrame({});
    }
    started.window.count();
}
BENCHMARK(BM_WholeGameFrameOnABusyLevel)->Arg(1)->Arg(2)->Arg(FillScale);

// The same level paused: the pause board over a game where nothing moves.
void BM_PausedGameFrame(benchmark::State& state) {
    StartedDisplay started(state, 2);
    if (!started.ready(state)) return;
    StartBusyLevel();
    gameState.waitForKey = 0;
    for (int frame = 0; frame < 30; ++frame) GameFrame({});
    EnterPhase(PhasePause, 3);
    gameState.waitForKey = 1;
    for (int frame = 0; frame < 3; ++frame) GameFrame({});
    started.window.startCounting(displayDevice->frontPage().pixels);
    for (auto _ : state) GameFrame({});
    started.window.count();
}
BENCHMARK(BM_PausedGameFrame);

// One menu frame: clear, up to 50 falling balls, the logo, the panel, the flip,
// and showing the page as the window does.
void BM_MenuFrame(benchmark::State& state) {
    StartedDisplay started(state, static_cast<int>(state.range(0)));
    if (!started.ready(state)) return;
    ResetGameRecords();
    ResetRandom();
    appFlags.musicPlaying = 1;
    ShowMenuScreen();
    MenuFrame();
    started.window.startCounting(displayDevice->frontPage().pixels);
    for (auto _ : state) MenuFrame();
    started.window.count();
}
BENCHMARK(BM_MenuFrame)->Arg(1)->Arg(2)->Arg(FillScale);

}   // namespace
