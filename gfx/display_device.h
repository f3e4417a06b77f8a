#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/window.h"

// The page-flipped 8-bit display: a front and a back page, up to 100 off-screen
// surfaces by handle, an installed palette and two stored ones, and the three
// rectangle copies. Pages are shown through `gameWindow`.

struct Point {
    int32_t x, y;
};
struct Rect {
    int32_t left, top, right, bottom;   // right and bottom exclusive
};
using SurfaceHandle = uint32_t;
struct PaletteEntry {
    uint8_t red, green, blue, flags;
};
using PaletteSlot = int8_t;
constexpr PaletteSlot GamePaletteSlot = 1;
constexpr PaletteSlot SystemPaletteSlot = 2;

constexpr SurfaceHandle MaxSurfaces = 100;
constexpr int MaxSurfaceLosses = 100;   // tries of one operation while surfaces keep being lost

class DibImage;

// Read-only look at a page or surface, for tests and the benchmark.
struct SurfaceView {
    const uint8_t* pixels = nullptr;   // null when there is no such surface
    int32_t width = 0, height = 0, pitch = 0;
    uint8_t at(int x, int y) const { return pixels[y * pitch + x]; }
};

class DisplayDevice {
public:
    // Takes the screen of `gameWindow`; isReady is false without one.
    DisplayDevice();
    // Hands the screen back (both pages blank) and releases everything.
    virtual ~DisplayDevice();
    DisplayDevice(const DisplayDevice&) = delete;
    DisplayDevice& operator=(const DisplayDevice&) = delete;

    [[nodiscard]] bool isReady() const { return window_ != nullptr; }

    // 0 when handle 100 was already handed out or the size is refused.
    [[nodiscard]] SurfaceHandle createSurface(int32_t width, int32_t height);
    // Handles start from 1 again; the colour-key flags stay as they are.
    void releaseAllSurfaces();
    // Handle 0 is the back page for clearSurface, loadImage and setColourKey.
    // The operations below that return bool say whether they did anything; the
    // game draws on either way (a piece that does not fit draws nothing), so
    // only the set-up of a surface and the tests look at the answer.
    bool clearSurface(SurfaceHandle handle);
    bool loadImage(SurfaceHandle handle, Point destination, const DibImage& image, Rect source);
    bool setColourKey(SurfaceHandle handle, uint32_t low, uint32_t high);
    void clearColourKeyFlag(SurfaceHandle handle);

    // None of the copies clips: a rectangle that does not lie wholly inside both
    // surfaces draws nothing and the copy returns false.
    bool blitToBack(Point destination, SurfaceHandle source, Rect sourceRect);   // keyed if the source is
    bool blitKeyed(Point destination, SurfaceHandle source, Rect sourceRect, SurfaceHandle target);
    bool blitOpaque(Point destination, SurfaceHandle source, Rect sourceRect,
                    SurfaceHandle target);   // target 0 = back page

    // Shows the back page, makes the old front page the back page, and waits for the next tick.
    bool flip();
    // Hands the screen to a dialog: both pages are blank while it is shown.
    bool flipToGdi();
    bool setPaletteFromImage(const DibImage& image);
    void storePalette(const DibImage& image, PaletteSlot slot);
    // Slot 2 gets the colours dialogs are shown in: black, then a grey ramp to white.
    void captureSystemPalette(PaletteSlot slot);
    void applyStoredPalette(PaletteSlot slot);

    // Gives back the memory of every surface (content undefined), then calls the hook;
    // a restore started from inside the hook does not run the hook again.
    void restoreAllSurfaces();
    // Called after lost surfaces were restored.
    virtual void onSurfacesRestored() {}

    [[nodiscard]] SurfaceHandle surfaceCount() const { return surfaceCount_; }
    [[nodiscard]] bool colourKeyed(SurfaceHandle handle) const { return handle <= MaxSurfaces && colourKeyed_[handle]; }
    [[nodiscard]] SurfaceView view(SurfaceHandle handle) const;   // 0 = back page
    [[nodiscard]] SurfaceView frontPage() const { return viewOf(front_); }
    [[nodiscard]] const Rgb* installedPalette() const { return installed_; }
    [[nodiscard]] const PaletteEntry* storedPalette(PaletteSlot slot) const;

private:
    struct Surface {
        int32_t width = 0, height = 0, pitch = 0;
        std::vector<uint8_t> pixels;
        uint32_t keyLow = 0, keyHigh = 0;   // a new surface's key is index 0
        // For the pages: what lies under `inked`, the rectangles drawn since (all
        // unknown when inkedEverywhere): a blank page (base 0), or a copy of the whole
        // surface `base` as it was at `baseVersion`.
        std::vector<PageArea> inked;
        bool inkedEverywhere = false;
        SurfaceHandle base = 0;
        uint64_t baseGeneration = 0, baseVersion = 0;
        // For the other surfaces: one version a write, and the rectangles written
        // since version `changesFrom` (entry i made version changesFrom + i + 1).
        uint64_t generation = 0, version = 0, changesFrom = 0;
        std::vector<PageArea> changes;
        bool exists() const { return !pixels.empty(); }
    };
    static SurfaceView viewOf(const Surface& surface);
    static void allocate(Surface& surface, int32_t width, int32_t height);
    Surface* surfaceAt(SurfaceHandle handle);   // 0 = back page; null when there is none
    bool blit(Point destination, SurfaceHandle source, Rect sourceRect, Surface* target, bool keyed);
    template <typename Call>
    bool underLossRule(Call call);
    void install(const PaletteEntry* entries);
    // Notes that the rectangle was drawn on `target`.
    void noteWrite(Surface* target, int64_t x, int64_t y, int64_t w, int64_t h);
    // Appends to `areas` what `surface` changed from version `from` to `to`; false when that is not known.
    static bool changesBetween(const Surface& surface, uint64_t from, uint64_t to, std::vector<PageArea>& areas);
    // Copies the whole page-sized `source` to the back page, only where that changes it when it can.
    void composeFrom(SurfaceHandle handle, const Surface& source);

    Window* window_ = nullptr;
    Rgb installed_[256] = {};
    PaletteEntry storedPalettes_[2][256] = {};   // slot 1 then slot 2
    Surface front_, back_;
    SurfaceHandle surfaceCount_ = 0;
    Surface surfaces_[MaxSurfaces + 1];   // entry 0 stays empty
    bool colourKeyed_[MaxSurfaces + 1] = {};
    bool inHook_ = false;
    uint64_t generations_ = 0;       // counts the surfaces made, so a page's base is never mistaken
    bool windowHasFront_ = false;    // the window shows our front page, so it may be told where the next differs
    std::vector<uint8_t> overlap_;   // a copy within one surface goes through here
};

// The game's display: blanks both pages once lost surfaces were restored.
class GameDisplay : public DisplayDevice {
public:
    void onSurfacesRestored() override;
};

extern std::unique_ptr<GameDisplay> displayDevice;
