/*
 * Prepares the surfaces a game draws with. The order matters: all old surfaces go first, then the
 * background, the sprite sheet with its picture and colour key, and the level picture are made,
 * and a failure leaves those already made in place.
 */
#include "screens/game_screen.h"

#include "gfx/dib_image.h"
#include "screens/menu_screen.h"
#include "screens/picture_assets.h"

SurfaceHandle backgroundSurface = 0;
SurfaceHandle spriteSheet = 0;

bool CreateBoardSurfaces() {
    if (!displayDevice || !sheetImage) return false;
    GameDisplay& display = *displayDevice;
    // The background may receive the keyed menu surface's handle; it is copied opaque.
    display.clearColourKeyFlag(menuSurface);
    display.releaseAllSurfaces();
    backgroundSurface = display.createSurface(PageWidth, PageHeight);
    if (backgroundSurface == 0) return false;
    display.clearSurface(backgroundSurface);
    spriteSheet = display.createSurface(SheetPictureWidth, SheetPictureHeight);
    if (spriteSheet == 0) return false;
    if (!display.loadImage(spriteSheet, Point{0, 0}, *sheetImage, Rect{0, 0, SheetPictureWidth, SheetPictureHeight}))
        return false;
    if (!display.setColourKey(spriteSheet, 0, 0)) return false;
    // Only the room for the level picture is made here; LoadLevelPicture copies a picture into it,
    // so it must run afterwards.
    pictureSurface = display.createSurface(LevelPictureWidth, LevelPictureHeight);
    return pictureSurface != 0;
}
