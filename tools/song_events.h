#pragma once
#include <cstdint>
#include <vector>

// One event of the song at its absolute tick: a short MIDI message, a tempo
// change or the no-op that marks the loop point.
enum SongEventKind { SongShortMessage, SongTempo, SongNoOp };

struct SongEvent {
    uint32_t tick;
    SongEventKind kind;
    uint32_t value;   // status | data1 << 8 | data2 << 16, or microseconds per quarter note
};

struct Song {
    uint32_t ticksPerQuarter;
    uint32_t lengthTicks;            // the loop point: the song starts again here
    std::vector<SongEvent> events;   // sorted by tick; every note ends by lengthTicks
};
