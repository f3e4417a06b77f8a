#pragma once
#include <string>

// The names a safe save of the table works with, the same on every system;
// `separators` are the characters that end a folder's part of a path there.

// The folder part of `path`, with its separator; "" for a bare name.
std::string DirectoryOf(const std::string& path, const char* separators);

// ".Zorvex.ten.tmp-": a name no player gives a file, hidden from a listing.
std::string TemporaryPrefix(const std::string& path, const char* separators);
