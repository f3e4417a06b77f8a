#include "platform/data_file.h"

const char* DescribeDataFileFault(DataFileFault fault) {
    switch (fault) {
    case DataFileReadOk: return "was read";
    case DataFileMissing: return "cannot be opened";
    case DataFileUnopenable: return "cannot be opened";
    case DataFileNotRegular: return "is not a regular file";
    case DataFileTooLarge: return "is larger than the game reads for it";
    case DataFileUnreadable: return "cannot be read";
    }
    return "cannot be read";
}

uint32_t LittleWord(const uint8_t* at) {
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

uint16_t LittleHalf(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
