#pragma once
#include <string>

#include "tools/image.h"

// Writes zorvex.p01 .. zorvex.p20 into the directory; false on the first file that cannot be written.
bool WriteGameData(const std::string& directory);

// Writes pictures (PPM), composed game and menu screens, the effects (WAV) and
// the song (a standard MIDI file) into the directory, for looking and listening.
bool WritePreviews(const std::string& directory);
