#pragma once
#include <string>

// Where the game reads its data files zorvex.p01 .. zorvex.p20: the current
// directory (the play directory) unless --data names another folder, as the
// installed game's launcher does with the folder the package put them in.

// Reads the data files from `folder` from now on; "" for the current directory.
// `namedBy` says in a message what chose that folder ("named in FILE:LINE");
// "" where the player chose none or typed --data.
void SetDataFolder(const std::string& folder, const std::string& namedBy = "");
// The path to open for the data file `name` ("zorvex.p02").
std::string DataFilePath(const std::string& name);
// For a data file that could not be read: "" when it is there (it is damaged or
// unreadable), else where the game looked and how to point it elsewhere, in
// words that follow the message about the file.
std::string WhereDataFileWasLookedFor(const std::string& name);
// The folder `fromProgram` names relative to the folder of the running program
// (where an installed program finds its data); "" when that cannot be told.
std::string InstalledDataFolder(const std::string& fromProgram);
