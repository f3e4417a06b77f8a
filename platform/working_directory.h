#pragma once
#include <string>

// The directory the game plays in: where it reads its data files and keeps
// its high scores.

// `path` made absolute from the current directory, so that it names the same
// file after the game changes directory; an empty path stays empty.
std::string AbsolutePath(const std::string& path);
// Makes `path` the current directory; false, with the reason in `error`, when it cannot.
bool EnterDirectory(const std::string& path, std::string& error);
// True when `a` and `b` name one file: the same file on disk, or, for a file
// not there yet, the same place once links are followed.
bool NamesSameFile(const std::string& a, const std::string& b);
