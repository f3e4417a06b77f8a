#pragma once
#include <vector>

#include "tools/image.h"

// A picture built into the program, by its resource number.
struct NumberedPicture {
    int id;
    const char* name;   // what it shows, for the previews
    IndexedPicture picture;
};

// The dialog pictures (115 the emblem, 116 the name, 120..123 the titles, all
// green lettering on the dialogs' grey face) and the window icon 102 (the arrow
// and a ball, 32 x 32, index 0 black around them for the colour key).
std::vector<NumberedPicture> BuiltinPictures();

// The window icon drawn at size x size pixels (32 is picture 102).
IndexedPicture IconPicture(int size);

// Where the icon's ball and arrow lie on its grid of IconGrid units a side.
constexpr int IconGrid = 32;
constexpr Box IconBall{17, 2, 31, 16};
constexpr float IconArrowX = 1, IconArrowY = 9, IconArrowSize = 22;
