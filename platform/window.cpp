/*
 * Holds the shared window pointer, null until the entry point sets it.
 */
#include "platform/window.h"

Window* gameWindow = nullptr;
