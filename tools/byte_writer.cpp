/*
 * Writes a byte vector to disk and reports a failure once, whichever step it came from.
 */
#include "tools/byte_writer.h"

#include <cstdio>

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may reach the disk only on closing, so a full disk can first show here.
    if (file && std::fclose(file) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "zorvex-assets: cannot write %s\n", path.c_str());
    return ok;
}
