#include "audio/wave_file.h"

#include <algorithm>
#include <cstring>

#include "platform/data_file.h"

namespace {
constexpr size_t ChunkHeaderBytes = 8;
constexpr size_t FormatRecordBytes = 18;

// Searches the chunks from `at` up to `end` for `id` (and, for a RIFF chunk, its
// form type); on success `at` is the chunk's body and `size` its stated size.
bool FindChunk(const uint8_t* file, size_t fileSize, size_t& at, size_t end, const char* id, const char* form,
               uint32_t& size) {
    end = std::min(end, fileSize);
    while (at + ChunkHeaderBytes <= end) {
        const uint8_t* header = file + at;
        size = LittleWord(header + 4);
        const bool formMatches =
            !form || (at + ChunkHeaderBytes + 4 <= end && std::memcmp(header + ChunkHeaderBytes, form, 4) == 0);
        if (std::memcmp(header, id, 4) == 0 && formMatches) {
            at += ChunkHeaderBytes;
            return true;
        }
        // Chunks are padded to an even length.
        at += ChunkHeaderBytes + size + (size & 1);
    }
    return false;
}

constexpr const char* NotPlayable = "is not a WAVE file of sound the game can play";

}   // namespace

WaveFile::WaveFile(const char* fileName) {
    std::vector<uint8_t> file;
    const DataFileFault fault = ReadDataFile(fileName, MaxFileSize, file);
    if (fault != DataFileReadOk) {
        fault_ = DescribeDataFileFault(fault);
        return;
    }
    valid_ = read(file.data(), file.size());
    if (!valid_) fault_ = NotPlayable;
}

WaveFile::WaveFile(const uint8_t* bytes, size_t size) {
    valid_ = read(bytes, size);
    if (!valid_) fault_ = NotPlayable;
}

bool WaveFile::read(const uint8_t* file, size_t fileSize) {
    size_t at = 0;
    uint32_t riffSize = 0;
    if (!FindChunk(file, fileSize, at, fileSize, "RIFF", "WAVE", riffSize)) return false;
    const size_t riffEnd = at + size_t{riffSize};
    at += 4;   // the form type
    uint32_t formatSize = 0;
    if (!FindChunk(file, fileSize, at, riffEnd, "fmt ", nullptr, formatSize)) return false;
    // The record is read whole whatever the chunk's own size; past the file's end it reads as zeros.
    uint8_t record[FormatRecordBytes] = {};
    std::copy_n(file + at, std::min(FormatRecordBytes, fileSize - at), record);
    format_ = Format{LittleHalf(record),      LittleHalf(record + 2),  LittleWord(record + 4), LittleWord(record + 8),
                     LittleHalf(record + 12), LittleHalf(record + 14), LittleHalf(record + 16)};
    at += size_t{formatSize} + (formatSize & 1);
    uint32_t size = 0;
    if (!FindChunk(file, fileSize, at, riffEnd, "data", nullptr, size)) return false;
    if (size > MaxDataSize) return false;
    dataSize_ = size;
    data_.assign(size, 0);
    if (at < fileSize) std::copy_n(file + at, std::min<size_t>(size, fileSize - at), data_.begin());
    return true;
}
