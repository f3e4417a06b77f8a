#pragma once
#include <cstdint>
#include <memory>

// The page-flipped 8-bit display: a back page, off-screen surfaces by handle,
// palettes and the three rectangle copies.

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

class DibImage;

class DisplayDevice {
public:
    DisplayDevice();
    virtual ~DisplayDevice();
    DisplayDevice(const DisplayDevice&) = delete;
    DisplayDevice& operator=(const DisplayDevice&) = delete;

    bool isReady() const;

    SurfaceHandle createSurface(int32_t width, int32_t height);
    void releaseAllSurfaces();
    bool clearSurface(SurfaceHandle handle);
    bool loadImage(SurfaceHandle handle, Point destination, const DibImage& image, Rect source);
    bool setColourKey(SurfaceHandle handle, uint32_t low, uint32_t high);
    bool clearColourKeyFlag(SurfaceHandle handle);

    bool blitToBack(Point destination, SurfaceHandle source, Rect sourceRect);
    bool blitKeyed(Point destination, SurfaceHandle source, Rect sourceRect, SurfaceHandle target);
    bool blitOpaque(Point destination, SurfaceHandle source, Rect sourceRect, SurfaceHandle target);

    bool flip();
    bool flipToGdi();
    bool setPaletteFromImage(const DibImage& image);
    bool storePalette(const DibImage& image, PaletteSlot slot);
    bool captureSystemPalette(PaletteSlot slot);
    bool applyStoredPalette(PaletteSlot slot);

    virtual void onSurfacesRestored() {}
};

class GameDisplay : public DisplayDevice {
public:
    void onSurfacesRestored() override;
};

extern std::unique_ptr<GameDisplay> displayDevice;
