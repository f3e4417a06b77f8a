#include "screens/picture_assets.h"

#include <cstdio>
#include <string>

#include "core/fatal_exit.h"
#include "gfx/dib_image.h"
#include "platform/data_folder.h"
#include "platform/program_name.h"

std::unique_ptr<DibImage> menuImage;
std::unique_ptr<DibImage> sheetImage;
int levelPicture = 0;
SurfaceHandle pictureSurface = 0;

namespace {

std::string LevelPictureName(int pictureNumber) { return "zorvex.p" + std::to_string(14 + pictureNumber); }

// Reads a picture the game cuts a width x height rectangle from its top left;
// says on stderr what is wrong with the file when it cannot serve.
std::unique_ptr<DibImage> ReadPicture(const std::string& fileName, int width, int height) {
    auto image = std::make_unique<DibImage>(DataFilePath(fileName).c_str());
    if (!image->isLoaded()) {
        std::fprintf(stderr, "%s: picture file %s %s%s\n", programName, fileName.c_str(), image->fault(),
                     WhereDataFileWasLookedFor(fileName).c_str());
        return nullptr;
    }
    if (image->width() < width || image->height() < height) {
        std::fprintf(stderr, "%s: picture file %s holds %d x %d pixels, smaller than the %d x %d the game needs\n",
                     programName, fileName.c_str(), image->width(), image->height(), width, height);
        return nullptr;
    }
    return image;
}

// The level pictures are read again whenever a level starts; a damaged one
// is better reported at start than in the middle of a game.
bool LevelPicturesServe() {
    for (int n = 0; n < LevelPictureCount; ++n)
        if (!ReadPicture(LevelPictureName(n), LevelPictureWidth, LevelPictureHeight)) return false;
    return true;
}

}   // namespace

bool PictureFilesServe() {
    return ReadPicture("zorvex.p02", MenuPictureWidth, MenuPictureHeight) &&
           ReadPicture("zorvex.p20", SheetPictureWidth, SheetPictureHeight) && LevelPicturesServe();
}

bool StartDisplay() {
    displayDevice = std::make_unique<GameDisplay>();
    if (!displayDevice->isReady()) return false;
    menuImage = ReadPicture("zorvex.p02", MenuPictureWidth, MenuPictureHeight);
    if (!menuImage) return false;
    sheetImage = ReadPicture("zorvex.p20", SheetPictureWidth, SheetPictureHeight);
    if (!sheetImage || !LevelPicturesServe()) return false;
    displayDevice->captureSystemPalette(SystemPaletteSlot);
    displayDevice->setPaletteFromImage(*sheetImage);
    displayDevice->storePalette(*sheetImage, GamePaletteSlot);
    return true;
}

bool LoadLevelPicture(int pictureNumber) {
    if (pictureNumber < 0 || pictureNumber >= LevelPictureCount) return false;
    const auto image = ReadPicture(LevelPictureName(pictureNumber), LevelPictureWidth, LevelPictureHeight);
    if (!image) ExitFatally(nullptr);   // the file went bad while the game ran; ReadPicture said how
    levelPicture = pictureNumber;
    displayDevice->loadImage(pictureSurface, Point{0, 0}, *image, Rect{0, 0, LevelPictureWidth, LevelPictureHeight});
    return true;
}
