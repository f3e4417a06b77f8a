// Placeholder picture assets.
#include "gfx/picture_assets.h"

#include "gfx/display_device.h"

int levelPicture = 0;

bool StartDisplay() {
    // The new device is built before the one it replaces, if any, is destroyed.
    displayDevice = std::make_unique<GameDisplay>();
    return true;
}

bool LoadLevelPicture(int pictureNumber) {
    levelPicture = pictureNumber;
    return true;
}
