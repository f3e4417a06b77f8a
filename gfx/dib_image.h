#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A picture file in the Windows bitmap layout, read whole into memory: the
// info header, a colour table of blue-green-red-reserved entries and 8-bit
// pixel rows stored bottom-up, each exactly `width` bytes long. The file header's
// pixel offset is never used: the pixels follow the colour table directly.
//
// Everything the accessors hand out lies inside the block read from the file;
// a file too short or inconsistent for that is refused and the image stays empty.
class DibImage {
public:
    // The longest file read: a full 640 x 480 page of 8-bit pixels is about 300 KB.
    static constexpr std::size_t MaxFileSize = 4 << 20;

    // Reads the named file, relative to the current directory.
    explicit DibImage(const char* fileName);
    // Reads a whole file already in memory (a picture built into the program).
    DibImage(const uint8_t* bytes, std::size_t size);

    bool isLoaded() const { return !block_.empty(); }
    // What was wrong with the file, in a few words; "" when it loaded.
    const char* fault() const { return fault_; }

    int32_t width() const;
    int32_t height() const;
    uint32_t colourCount() const { return colourCount_; }
    // Null while the image is empty.
    const uint8_t* colourTable() const;
    const uint8_t* pixels() const;
    // Colour-table entries (4 bytes each) that lie inside the block, counted from
    // the table's start; entries past the table's own count run into the pixels.
    uint32_t readableColours() const;

private:
    void parse(const uint8_t* bytes, std::size_t size);
    void refuse(const char* fault);

    std::vector<uint8_t> block_;   // the file after its 14-byte file header
    uint32_t colourTableOffset_ = 0;
    uint32_t pixelsOffset_ = 0;
    uint32_t colourCount_ = 0;
    const char* fault_ = "";
};
