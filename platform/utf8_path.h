#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// The game keeps every file name in UTF-8. A std::filesystem::path made from a
// plain string reads it in the system's narrow code page (on Windows the ANSI
// one, which turns "Jeux vidéo" into other letters and CJK into "?"), so paths
// are made from and turned back into UTF-8 here.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);
