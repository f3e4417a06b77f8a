#pragma once
#include <string>

// The game's icon for the desktop's menus, in the folders of an icon theme:
// DIRECTORY/NxN/apps/zorvex.png at the sizes desktops ask for, and
// DIRECTORY/scalable/apps/zorvex.svg, the icon as pixel squares.
bool WriteDesktopIcons(const std::string& directory);
