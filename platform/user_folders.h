#pragma once
#include <string>

// The folders a desktop keeps for each user, from the environment.

// Where programs keep the user's settings: $XDG_CONFIG_HOME, else ~/.config
// (%APPDATA% on Windows); "" when the environment names none.
std::string UserConfigFolder();
// Where the user's pictures go: $XDG_PICTURES_DIR when that folder exists, else ~/Pictures when it does
// (the Pictures folder of the profile on Windows); "" when there is none.
std::string UserPicturesFolder();
