#pragma once
#include <filesystem>
#include <string>

// A fresh directory that the test works in, as the game works in its play
// directory: the generated data files are linked in (when asked for), the
// current directory points there while the object lives, and everything in it
// is removed afterwards.
class ScratchDirectory {
public:
    explicit ScratchDirectory(bool withGameData = true);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
