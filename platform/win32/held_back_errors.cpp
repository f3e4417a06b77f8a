#include "platform/held_back_errors.h"

// SDL's Windows drivers print nothing of their own when a device is missing.
HeldBackErrors::HeldBackErrors() = default;
HeldBackErrors::~HeldBackErrors() = default;
