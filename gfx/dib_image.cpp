/*
 * Checks a bitmap's headers against the length of its data and keeps everything after the file
 * header as one block. Both constructors lead to parse, which either fills the block and its
 * offsets or calls refuse, leaving the image empty with a reason. The accessors then read from
 * that block alone.
 */
#include "gfx/dib_image.h"

#include "platform/data_file.h"

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;   // the fields the reader uses end here

}   // namespace

DibImage::DibImage(const char* fileName) {
    std::vector<uint8_t> bytes;
    const DataFileFault fault = ReadDataFile(fileName, MaxFileSize, bytes);
    if (fault != DataFileReadOk) {
        refuse(DescribeDataFileFault(fault));
        return;
    }
    parse(bytes.data(), bytes.size());
}

DibImage::DibImage(const uint8_t* bytes, std::size_t size) { parse(bytes, size); }

// Only the pointer to the text is kept, so the text must outlive the image.
void DibImage::refuse(const char* fault) {
    block_.clear();
    block_.shrink_to_fit();
    colourTableOffset_ = pixelsOffset_ = colourCount_ = 0;
    fault_ = fault;
}

void DibImage::parse(const uint8_t* bytes, std::size_t size) {
    if (size < 2 || !((bytes[0] == 'B' && bytes[1] == 'M') || (bytes[0] == '1' && bytes[1] == '2'))) {
        refuse("is not a bitmap (wrong magic)");
        return;
    }
    if (size < FileHeaderSize + InfoHeaderSize) {
        refuse("is too short for a bitmap header");
        return;
    }
    const uint8_t* header = bytes + FileHeaderSize;
    // The sizes and offsets below count from the info header, as the block does.
    const uint64_t blockSize = size - FileHeaderSize;
    const uint32_t infoSize = LittleWord(header);
    const int32_t w = int32_t(LittleWord(header + 4));
    const int32_t h = int32_t(LittleWord(header + 8));
    const uint16_t bitCount = LittleHalf(header + 14);
    const uint32_t coloursUsed = LittleWord(header + 32);
    if (infoSize < InfoHeaderSize || infoSize > blockSize) {
        refuse("has a header that points past the end");
        return;
    }
    // A count of 0 means the full table for the depth: 256 entries at 8 bits, none above that.
    const uint32_t colours = coloursUsed != 0 ? coloursUsed : bitCount <= 8 ? 1u << bitCount : 0;
    // In 64 bits a huge colour count cannot wrap round and pass the test. With 256 colours the
    // pixels start at 40 + 1024 = 1064.
    const uint64_t pixelsAt = uint64_t(infoSize) + uint64_t(colours) * 4;
    if (pixelsAt > blockSize) {
        refuse("has a colour table that does not fit in the file");
        return;
    }
    if (w <= 0 || h <= 0) {
        refuse("has no pixel rows stored bottom-up (width or height not positive)");
        return;
    }
    // Both factors are positive 32-bit values here, so the product fits. A 640 x 480 picture needs
    // 1064 + 307200 bytes.
    if (pixelsAt + uint64_t(w) * uint64_t(h) > blockSize) {
        refuse("has pixel rows that do not fit in the file");
        return;
    }
    // Assigned only after every check, since a filled block is what isLoaded reports.
    block_.assign(header, bytes + size);
    colourTableOffset_ = infoSize;
    pixelsOffset_ = uint32_t(pixelsAt);
    colourCount_ = colours;
    fault_ = "";
}

int32_t DibImage::width() const { return isLoaded() ? int32_t(LittleWord(block_.data() + 4)) : 0; }
int32_t DibImage::height() const { return isLoaded() ? int32_t(LittleWord(block_.data() + 8)) : 0; }
const uint8_t* DibImage::colourTable() const { return isLoaded() ? block_.data() + colourTableOffset_ : nullptr; }
const uint8_t* DibImage::pixels() const { return isLoaded() ? block_.data() + pixelsOffset_ : nullptr; }
uint32_t DibImage::readableColours() const {
    return isLoaded() ? uint32_t((block_.size() - colourTableOffset_) / 4) : 0;
}
