#pragma once
#include <memory>

#include "gfx/display_device.h"

// Display start-up and the pictures the game keeps or loads on demand.

class DibImage;

// The pictures' files and what the game cuts out of them.
constexpr int MenuPictureWidth = 420, MenuPictureHeight = 310;     // zorvex.p02
constexpr int SheetPictureWidth = 348, SheetPictureHeight = 310;   // zorvex.p20
constexpr int LevelPictureWidth = 576, LevelPictureHeight = 396;   // zorvex.p14 .. zorvex.p19
constexpr int LevelPictureCount = 6;

// Reads every picture file StartDisplay needs, with no display; false, after
// one line on stderr naming the file at fault, when one cannot serve.
bool PictureFilesServe();
// Creates the display device and loads the menu and sprite pictures; false ends
// the program, after one line on stderr when a picture file is at fault.
bool StartDisplay();
// Loads level picture n (0..5, file zorvex.p14 + n) into the picture surface;
// other numbers change nothing and give false. A damaged file ends the program
// with a message.
bool LoadLevelPicture(int pictureNumber);

extern std::unique_ptr<DibImage> menuImage;    // zorvex.p02, kept for the whole run
extern std::unique_ptr<DibImage> sheetImage;   // zorvex.p20, kept for the whole run
extern int levelPicture;                       // the picture last loaded into the picture surface
extern SurfaceHandle pictureSurface;           // 576 x 396: the level picture, made with the game screen
