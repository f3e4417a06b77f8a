#pragma once

// Display start-up and the pictures the game keeps or loads on demand.

// Creates the display device and loads the menu and sprite pictures; false ends the program.
bool StartDisplay();
// Loads level picture n (0..5, file zorvex.p14 + n) into the picture surface.
bool LoadLevelPicture(int pictureNumber);

extern int levelPicture;   // the picture last loaded into the picture surface
