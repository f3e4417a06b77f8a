/*
 * Returns null for whatever number is asked for.
 */
#include "resources/builtin_pictures.h"

const BuiltinPicture* FindBuiltinPicture(int) { return nullptr; }
