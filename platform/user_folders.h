#pragma once
#include <string>

// The folders a desktop keeps for each user, from the environment.

// Where programs keep the user's settings: $XDG_CONFIG_HOME, else ~/.config
// (%APPDATA% on Windows); "" when the environment names none.
std::string UserConfigFolder();
// Where the user's pictures go: $XDG_PICTURES_DIR when that folder exists, else ~/Pictures when it does
// (the Pictures folder of the profile on Windows); "" when there is none.
std::string UserPicturesFolder();
// The play directory and the data folder the installed launcher hands the
// game (ZORVEX_LAUNCHER_DIRECTORY, ZORVEX_LAUNCHER_DATA), for it to play with
// where neither the command line nor the settings file names one; "" when unset.
std::string LauncherPlayDirectory();
std::string LauncherDataFolder();

// Where these read the environment's variables: the process's own environment,
// unless a test hands in a lookup of its own (null gives the process's back).
using EnvironmentLookup = const char* (*)(const char* name);
void ReadUserFoldersFrom(EnvironmentLookup lookup);
