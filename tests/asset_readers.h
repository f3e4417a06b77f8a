#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Small readers of the generated data files, written apart from the generator
// so that the tests check the files against the formats, not against its code.

std::vector<uint8_t> ReadBytes(const std::string& path);   // empty when unreadable
std::string DataPath(int number);                          // zorvex.pNN in the build's data directory

struct Bitmap {
    std::string error;   // empty when the file has the game's layout
    int width = 0, height = 0;
    uint8_t colours[256][3] = {};   // red, green, blue
    std::vector<uint8_t> pixels;    // top row first
    uint8_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};
// 8-bit, 40-byte header, 256 colours, uncompressed, bottom-up rows (padded to
// 4 bytes, as standard) right after the table.
Bitmap ParseBitmap(const std::vector<uint8_t>& bytes);

struct Wave {
    std::string error;
    uint16_t formatTag = 0, channels = 0, bitsPerSample = 0, blockAlign = 0;
    uint32_t sampleRate = 0, byteRate = 0;
    std::vector<int16_t> samples;
};
Wave ParseWave(const std::vector<uint8_t>& bytes);

struct StreamEvent {
    uint32_t delta;
    uint32_t word;   // event type in bits 24..29, parameters in the low 24 bits
};
struct Mids {
    std::string error;
    uint32_t timeDivision = 0, maxBufferBytes = 0, flags = 0;
    std::vector<uint32_t> storedBytes;     // per buffer, as stored in the file
    std::vector<uint32_t> expandedBytes;   // per buffer, with the stream ids put back
    std::vector<StreamEvent> events;       // all buffers in order
};
Mids ParseMids(const std::vector<uint8_t>& bytes);

// The effects' samples at the files' 22,050 Hz through a second-order
// Butterworth filter (the audio cookbook's), low- or high-pass at `cornerHz`.
std::vector<float> Filtered(const std::vector<float>& in, double cornerHz, bool highPass);
