// Any bytes as a data file, with a size cap taken from the first two of them:
// the file layer hands back exactly the file when it fits under the cap and
// nothing at all when it does not.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/scratch_file.h"
#include "platform/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t cap = size < 2 ? size : (data[0] | data[1] << 8) % (2 * size + 1);
    std::vector<uint8_t> bytes{1, 2, 3};   // whatever was there goes
    const DataFileFault fault = ReadDataFile(WriteScratchFile("zorvex.p02", data, size), cap, bytes);
    if (size <= cap) {
        if (fault != DataFileReadOk || bytes.size() != size || (size && std::memcmp(bytes.data(), data, size) != 0))
            std::abort();
    } else if (fault != DataFileTooLarge || !bytes.empty()) {
        std::abort();
    }
    return 0;
}
