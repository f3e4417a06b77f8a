#pragma once
#include "resources/builtin_pictures.h"

// The table that zorvex-assets writes at build time.
extern const BuiltinPicture BuiltinPictureTable[];
extern const int BuiltinPictureCount;
