#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The one way the game opens its data files, the high-score table and the
// replay scripts: regular files only, read whole up to a size the caller's
// format can use. A FIFO, device or directory is refused without waiting on
// it, and an endless or huge file is refused without reading it all.

enum DataFileFault {
    DataFileReadOk,
    DataFileMissing,      // no file of that name
    DataFileUnopenable,   // it exists but cannot be opened (permissions, a dangling link)
    DataFileNotRegular,   // a directory, FIFO, device or socket
    DataFileTooLarge,     // longer than `maxSize`
    DataFileUnreadable,   // a read failed part-way
};

// Reads the whole of `path` into `bytes` when it is a regular file of at most
// `maxSize` bytes; otherwise `bytes` is left empty and the fault says why.
DataFileFault ReadDataFile(const char* path, std::size_t maxSize, std::vector<uint8_t>& bytes);

// The fault in words that fit after the file's name, e.g. "is not a regular
// file" or "cannot be opened (Permission denied)": the reason is that of the
// last ReadDataFile on this thread that failed to open or read.
const char* DescribeDataFileFault(DataFileFault fault);

// The little-endian 32-bit word and 16-bit half-word at `at`.
uint32_t LittleWord(const uint8_t* at);
uint16_t LittleHalf(const uint8_t* at);

// Why the last open or read of a data file that failed on this thread failed,
// as an errno value: the system's side of the file layer sets it, and
// DescribeDataFileFault words it.
extern thread_local int dataFileFailure;
