// Placeholder display device: accepts everything and draws nothing.
#include "gfx/display_device.h"

#include "platform/window.h"

std::unique_ptr<GameDisplay> displayDevice;

DisplayDevice::DisplayDevice() = default;
DisplayDevice::~DisplayDevice() = default;
bool DisplayDevice::isReady() const { return true; }
SurfaceHandle DisplayDevice::createSurface(int32_t, int32_t) { return 1; }
void DisplayDevice::releaseAllSurfaces() {}
bool DisplayDevice::clearSurface(SurfaceHandle) { return true; }
bool DisplayDevice::loadImage(SurfaceHandle, Point, const DibImage&, Rect) { return true; }
bool DisplayDevice::setColourKey(SurfaceHandle, uint32_t, uint32_t) { return true; }
bool DisplayDevice::clearColourKeyFlag(SurfaceHandle) { return true; }
bool DisplayDevice::blitToBack(Point, SurfaceHandle, Rect) { return true; }
bool DisplayDevice::blitKeyed(Point, SurfaceHandle, Rect, SurfaceHandle) { return true; }
bool DisplayDevice::blitOpaque(Point, SurfaceHandle, Rect, SurfaceHandle) { return true; }
bool DisplayDevice::flip() {
    static const uint8_t blackPage[PageWidth * PageHeight] = {};
    static const Rgb blackPalette[256] = {};
    return gameWindow && gameWindow->present(blackPage, blackPalette);
}
bool DisplayDevice::flipToGdi() { return true; }
bool DisplayDevice::setPaletteFromImage(const DibImage&) { return true; }
bool DisplayDevice::storePalette(const DibImage&, PaletteSlot) { return true; }
bool DisplayDevice::captureSystemPalette(PaletteSlot) { return true; }
bool DisplayDevice::applyStoredPalette(PaletteSlot) { return true; }
void GameDisplay::onSurfacesRestored() {}
