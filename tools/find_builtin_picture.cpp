/*
 * Finds a built-in picture by id, scanning linearly; null if absent.
 */
#include "tools/builtin_picture_table.h"

const BuiltinPicture* FindBuiltinPicture(int id) {
    for (int i = 0; i < BuiltinPictureCount; ++i)
        if (BuiltinPictureTable[i].id == id) return &BuiltinPictureTable[i];
    return nullptr;
}
