// Placeholder frame driver.
#include "game/frame_driver.h"

#include "gfx/display_device.h"

void GameFrame() {
    if (displayDevice) displayDevice->flip();
}
bool RestoreGameScreen() { return true; }
