#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// The game's readers take file names: each fuzz input is written to one file
// in a private scratch directory, which is the current directory from then on.
// It lies in memory where it can, so the game's flushes to disk cost nothing,
// and it is removed when the fuzzer exits.
inline std::string scratchDirectory;

inline const char* WriteScratchFile(const char* name, const uint8_t* data, size_t size) {
    if (scratchDirectory.empty()) {
        char inMemory[] = "/dev/shm/zorvex-fuzz.XXXXXX";
        char onDisk[] = "/tmp/zorvex-fuzz.XXXXXX";
        const char* directory = mkdtemp(inMemory);
        if (!directory) directory = mkdtemp(onDisk);
        if (!directory || chdir(directory) != 0) std::abort();
        scratchDirectory = directory;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDirectory, ignored);
        });
    }
    FILE* file = std::fopen(name, "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
    return name;
}
