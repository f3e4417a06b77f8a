#pragma once
#include <cstdint>
#include <vector>

// Reads the whole file `fileName` into `bytes`; false when it cannot be opened or read.
bool ReadFileBytes(const char* fileName, std::vector<uint8_t>& bytes);

// The little-endian 32-bit word at `at`.
uint32_t LittleWord(const uint8_t* at);
