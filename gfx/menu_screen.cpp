// Placeholder menu screen.
#include "gfx/menu_screen.h"

#include "game/game_state.h"
#include "gfx/display_device.h"

void ShowMenuScreen() { appFlags.menuShown = 1; }
void MenuFrame() {
    // Without a display device the frame does nothing, so this may run before StartDisplay.
    if (displayDevice) displayDevice->flip();
}
void DrawLevelNumberBoard() {}
void DrawMessageBoard(int) {}
