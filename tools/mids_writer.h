#pragma once
#include <cstdint>
#include <vector>

#include "tools/song_events.h"

constexpr uint32_t MidsMaxBufferBytes = 4096;

// The song as a RIFF "MIDS" file: "fmt " with the time division, the largest
// buffer and NoStreamId; "data" with buffers of stream events without stream
// ids, each buffer small enough to fit MidsMaxBufferBytes once the ids are put back.
std::vector<uint8_t> MidsBytes(const Song& song);

// The same song as a standard MIDI file, for listening to it.
std::vector<uint8_t> StandardMidiBytes(const Song& song);
