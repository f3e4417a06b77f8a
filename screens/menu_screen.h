#pragma once
#include <cstdint>

#include "gfx/display_device.h"

// The menu screen: fifty balls falling, the title logo swinging on an arc, the panel.

struct MenuBall {
    int32_t x;       // left edge, 0..577; FreeMenuSlot marks a free slot
    int32_t y;       // top edge; negative while the ball enters at the top
    int32_t speed;   // pixels a frame
    int32_t kind;    // ball picture 0..6
};

constexpr int MenuBallCount = 50;
constexpr int32_t FreeMenuSlot = -10;
constexpr int MenuSwingTicks = 200;   // the tick runs 0..200

extern MenuBall menuBalls[MenuBallCount];
extern int32_t menuTick;
extern SurfaceHandle menuSurface;   // the menu picture, colour key 0

// Builds the menu afresh: new balls, the menu palette, the menu surface; starts the music.
void ShowMenuScreen();
// The menu gives the screen over to a game or its Training Options.
void LeaveMenuScreen();
// One frame of the menu, ending with the flip.
void MenuFrame();
// Sends a new ball in from above the screen in slot i.
void RespawnMenuBall(int slot);
// Draws the ball of slot i, cut at the screen's top and bottom edges.
void DrawMenuBall(int slot);
// The logo's top-left corner at a tick of its swing.
Point MenuLogoPosition(int32_t tick);
