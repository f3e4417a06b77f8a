#pragma once
#include <string>
#include <vector>

#include "tools/dialog_pictures.h"

// C++ source that holds the pictures' bitmap files as the table
// BuiltinPictureTable, compiled into the game.
std::string BuiltinSource(const std::vector<NumberedPicture>& pictures);
