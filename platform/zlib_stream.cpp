/*
 * Compresses bytes into a zlib stream, falling back to a stored one if compression fails.
 */
#include "platform/zlib_stream.h"

#include <zlib.h>

#include "pages/png_file.h"

std::vector<uint8_t> DeflatedZlib(const std::vector<uint8_t>& raw) {
    // `size` goes in as the worst-case capacity and comes out as the bytes used, hence the resize.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> stream(size);
    if (compress2(stream.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return StoredZlib(raw);
    stream.resize(size);
    return stream;
}
