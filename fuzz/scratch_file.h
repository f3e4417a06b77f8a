#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The game's readers take file names: each fuzz input is written to one file
// in a private scratch directory, which is the current directory from then on.
// It lies in memory where it can, so the game's flushes to disk cost nothing.
inline const char* WriteScratchFile(const char* name, const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        char inMemory[] = "/dev/shm/zorvex-fuzz.XXXXXX";
        char onDisk[] = "/tmp/zorvex-fuzz.XXXXXX";
        const char* directory = mkdtemp(inMemory);
        if (!directory) directory = mkdtemp(onDisk);
        if (!directory || chdir(directory) != 0) std::abort();
        ready = true;
    }
    FILE* file = std::fopen(name, "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
    return name;
}
