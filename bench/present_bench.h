#pragma once
#include <cstddef>
#include <cstdint>

// Zeroed bytes starting on a 4096-byte boundary, so copies between buffers
// are measured without the aliasing of nearly equal addresses.
class AlignedBuffer {
public:
    explicit AlignedBuffer(size_t size);
    ~AlignedBuffer();
    AlignedBuffer(const AlignedBuffer&) = delete;
    AlignedBuffer& operator=(const AlignedBuffer&) = delete;

    uint8_t* data() { return bytes_; }
    size_t size() const { return size_; }

private:
    uint8_t* bytes_;
    size_t size_;
};
