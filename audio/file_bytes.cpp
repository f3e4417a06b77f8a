/*
 * Reads a whole file in chunks and builds little-endian words byte by byte, whatever the host's
 * byte order or the address's alignment.
 */
#include "audio/file_bytes.h"

#include <cstdio>

bool ReadFileBytes(const char* fileName, std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(fileName, "rb");
    if (!file) return false;
    bytes.clear();
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 at the end and on an error alike; ferror tells them apart.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

uint32_t LittleWord(const uint8_t* at) {
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}
