/*
 * Puts read faults into words and decodes little-endian numbers. The reason for a failed open or
 * read is taken from the thread's dataFileFailure, so describe a fault before the next read fails.
 */
#include "platform/data_file.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

thread_local int dataFileFailure = 0;

const char* DescribeDataFileFault(DataFileFault fault) {
    switch (fault) {
    case DataFileReadOk: return "was read";
    case DataFileNotRegular: return "is not a regular file";
    case DataFileTooLarge: return "is larger than the game reads for it";
    case DataFileMissing:
    case DataFileUnopenable:
    case DataFileUnreadable: break;
    }
    // Each wording is made once and kept, so the text outlives later reads.
    static thread_local std::map<std::pair<DataFileFault, int>, std::string> said;
    // The errno value is part of the key because one fault can have several reasons; map entries
    // do not move when others are added.
    std::string& text = said[{fault, dataFileFailure}];
    if (text.empty())
        text = std::string(fault == DataFileUnreadable ? "cannot be read (" : "cannot be opened (") +
               std::strerror(dataFileFailure) + ")";
    return text.c_str();
}

uint32_t LittleWord(const uint8_t* at) {
    // Widened before the shift, as a high byte shifted by 24 could overflow an int.
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

uint16_t LittleHalf(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
