#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Little-endian byte output for the file writers.
struct ByteWriter {
    std::vector<uint8_t> bytes;
    void u8(uint32_t v) { bytes.push_back(uint8_t(v)); }
    void u16(uint32_t v) { u8(v), u8(v >> 8); }
    void u32(uint32_t v) { u16(v), u16(v >> 16); }
    void tag(const char* four) { bytes.insert(bytes.end(), four, four + 4); }
    // Overwrites a 32-bit value written earlier (a chunk size known only later).
    void patch32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(v >> (8 * i));
    }
};

// Writes the bytes to the file; false (with a message on stderr) when it cannot.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
