#pragma once
#include <cstddef>

// A bitmap file (the whole file, "BM" header included) built into the program,
// found by its resource number: 102 the window icon, 115, 116 and 120..123 the
// dialog pictures.
struct BuiltinPicture {
    int id;
    const unsigned char* bytes;
    std::size_t size;
};

// Returns nullptr when the program holds no picture of that number.
const BuiltinPicture* FindBuiltinPicture(int id);
