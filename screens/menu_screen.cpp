/*
 * Runs the animated menu. ShowMenuScreen scatters the balls and loads the one surface from which
 * balls, logo and panel are cut; MenuFrame then moves the balls, refills free slots and draws
 * everything from back to front. Both work on the shared ball slots and swing tick, and MenuFrame
 * needs a display device to exist.
 */
#include "screens/menu_screen.h"

#include <cmath>

#include "audio/music_player.h"
#include "core/game_state.h"
#include "core/random.h"
#include "screens/picture_assets.h"

MenuBall menuBalls[MenuBallCount];
int32_t menuTick = 0;
SurfaceHandle menuSurface = 0;

namespace {

constexpr Rect LogoPiece{0, 0, 335, 75};
constexpr Rect PanelPiece{0, 140, 295, 308};
constexpr Point PanelAt{200, 200};
constexpr int BallSize = 60, BallBandTop = 80, BallKinds = 7;
constexpr int LowestBallX = 578;   // exclusive: a ball ends at x 637 at the latest
constexpr int LastDrawnY = 478;

}   // namespace

void ShowMenuScreen() {
    menuTick = 0;
    for (MenuBall& ball : menuBalls) {
        ball.x = RandomInRange(0, LowestBallX);
        ball.y = RandomInRange(0, 400);
        ball.speed = RandomInRange(0, 4) + 2;
        ball.kind = RandomInRange(0, BallKinds);
    }
    if (!displayDevice || !menuImage) return;
    GameDisplay& display = *displayDevice;
    display.releaseAllSurfaces();
    display.clearSurface(0);
    display.flip();
    display.setPaletteFromImage(*menuImage);
    menuSurface = display.createSurface(MenuPictureWidth, MenuPictureHeight);
    if (menuSurface == 0) return;
    if (!display.loadImage(menuSurface, Point{0, 0}, *menuImage, Rect{0, 0, MenuPictureWidth, MenuPictureHeight}))
        return;
    display.setColourKey(menuSurface, 0, 0);
    // Set only once the surface has been made and filled; the early returns above leave the flag
    // as it was.
    appFlags.menuShown = 1;
    if (!appFlags.musicPlaying) RestartMusic();
}

void LeaveMenuScreen() { appFlags.menuShown = 0; }

void RespawnMenuBall(int slot) {
    MenuBall& ball = menuBalls[slot];
    ball.x = RandomInRange(0, LowestBallX);
    // Starts with one row on the screen; MenuFrame adds the speed before drawing, so the ball
    // first appears with at least two.
    ball.y = -(BallSize - 1);
    ball.speed = RandomInRange(0, 4) + 1;
    ball.kind = RandomInRange(0, BallKinds);
}

void DrawMenuBall(int slot) {
    const MenuBall& ball = menuBalls[slot];
    const int k = ball.kind * BallSize;
    Rect source{k, BallBandTop, k + BallSize, BallBandTop + BallSize};
    Point at{ball.x, ball.y};
    if (ball.y < 0) {
        // The hidden rows are skipped in the source: at y = -20 it starts at row 100 and the
        // remaining 40 rows are drawn from the screen's top.
        source.top = BallBandTop - ball.y;
        at.y = 0;
    } else if (ball.y > PageHeight - BallSize) {
        // On a page 480 high, a ball at y = 450 keeps 80 + 480 - 450 = 110 as its bottom, which
        // leaves 30 rows.
        source.bottom = BallBandTop + PageHeight - ball.y;
    }
    displayDevice->blitToBack(at, menuSurface, source);
}

Point MenuLogoPosition(int32_t tick) {
    // One tick is a hundredth of half a turn, so 200 ticks make a full swing and the wrap from 200
    // to 0 shows no jump.
    const float angle = float(tick * 0.0314159265);
    const int x = int(std::sin(double(angle)) * 80 + 153);
    // The point lies on a circle of radius 160 about (153, -80): tick 0 gives (153, 80), tick 25
    // gives (209, 69). The sideways offset is at most 80, so the root's argument stays positive.
    const int y = int(std::sqrt(double(160 * 160 - (153 - x) * (153 - x))) - 80);
    return Point{x, y};
}

void MenuFrame() {
    if (++menuTick > MenuSwingTicks) menuTick = 0;
    GameDisplay& display = *displayDevice;
    display.clearSurface(0);
    for (int i = 0; i < MenuBallCount; ++i) {
        MenuBall& ball = menuBalls[i];
        // A number is drawn only for a free slot, and one value in ten refills it, so new balls
        // come in scattered over time.
        if (ball.x == FreeMenuSlot && RandomInRange(0, 10) == 3) RespawnMenuBall(i);
        if (ball.x == FreeMenuSlot) continue;
        ball.y += ball.speed;
        if (ball.y > LastDrawnY) {
            ball.x = FreeMenuSlot;
            continue;
        }
        DrawMenuBall(i);
    }
    display.blitToBack(MenuLogoPosition(menuTick), menuSurface, LogoPiece);
    display.blitToBack(PanelAt, menuSurface, PanelPiece);
    display.flip();
}
