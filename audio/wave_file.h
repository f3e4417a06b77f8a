#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// One RIFF WAVE file read into memory: its format record and its sample bytes.
class WaveFile {
public:
    // The 18-byte format record as the "fmt " chunk body starts, little-endian.
    struct Format {
        uint16_t formatTag = 0;
        uint16_t channels = 0;
        uint32_t samplesPerSecond = 0;
        uint32_t averageBytesPerSecond = 0;
        uint16_t blockAlign = 0;
        uint16_t bitsPerSample = 0;
        uint16_t extraSize = 0;
    };
    // The largest "data" chunk read: far longer than any effect.
    static constexpr uint32_t MaxDataSize = 16 << 20;
    // The longest file read; a longer one is refused unread.
    static constexpr size_t MaxFileSize = 4 << 20;

    // Reads the whole file at once.
    explicit WaveFile(const char* fileName);
    // Reads a WAVE file already in memory.
    WaveFile(const uint8_t* bytes, size_t size);

    // True only when every step of the read succeeded.
    bool isValid() const { return valid_; }
    // What is wrong with the file, in words that fit after its name; "" when valid.
    const char* fault() const { return fault_; }
    const Format& format() const { return format_; }
    // The "data" chunk as its header states its size; what lies beyond the file's end is silence.
    const uint8_t* data() const { return data_.data(); }
    uint32_t dataSize() const { return dataSize_; }

private:
    bool read(const uint8_t* bytes, size_t size);

    Format format_;
    uint32_t dataSize_ = 0;
    std::vector<uint8_t> data_;
    bool valid_ = false;
    const char* fault_ = "";
};
