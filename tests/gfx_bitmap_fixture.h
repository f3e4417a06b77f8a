#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Small hand-made bitmap files for the graphics tests.
struct BitmapFixture {
    int32_t width = 4, height = 3;
    char magic[2] = {'B', 'M'};
    uint32_t infoSize = 40;
    uint16_t bitCount = 8;
    uint32_t coloursUsed = 0;
    int tableEntries = 256;   // colour-table entries written; entry i is red i, green 255 - i, blue i / 2
    // Pixel value at (x, y), y counted from the top; written bottom row first.
    std::function<uint8_t(int x, int y)> pixel = [](int x, int y) { return uint8_t(1 + x + 16 * y); };

    std::vector<uint8_t> bytes() const;
    void write(const std::string& fileName) const;
};
