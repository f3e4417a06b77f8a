#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The game's readers take file names: each fuzz input is written to one file
// in a private scratch directory, which is the current directory from then on.
inline const char* WriteScratchFile(const char* name, const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        char pattern[] = "/tmp/zorvex-fuzz.XXXXXX";
        if (!mkdtemp(pattern) || chdir(pattern) != 0) std::abort();
        ready = true;
    }
    FILE* file = std::fopen(name, "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
    return name;
}
