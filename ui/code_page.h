#pragma once
#include <string>
#include <string_view>

// Names are kept in the high-score file as single-byte Windows-1252 text;
// everything the player types and sees is UTF-8.

// Characters Windows-1252 lacks, and broken UTF-8, become "?".
std::string Utf8ToWindows1252(std::string_view utf8);
// The five bytes Windows-1252 leaves unassigned come through as the C1 controls
// of the same value, as Windows itself maps them.
std::string Windows1252ToUtf8(std::string_view bytes);
