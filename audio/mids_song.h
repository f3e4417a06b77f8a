#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "mixing/midi_stream.h"

// One song read from a RIFF "MIDS" file: the song's ready-made stream buffers,
// played by queueing every one of them and queueing each again as it finishes.

enum SongResult {
    SongOk = 0,
    SongNoMemory = 1,      // the record or the buffer block cannot be allocated
    SongFileError = 2,     // the file cannot be opened or read
    SongBadFile = 3,       // the contents break the file's layout
    SongDeviceError = 5,   // a music stream call failed
    SongBadHandle = 6,     // not a live song
    SongWrongState = 7,    // the stream is open where it must be closed, or the reverse
};

// The file stores its events without stream ids; the reader inserts them.
constexpr uint32_t NoStreamId = 1;
// The largest buffer block a song may take; a file asking for more is refused
// as if the memory were not there.
constexpr uint64_t MaxSongBlockBytes = 64 << 20;
// The longest song file read; a longer one is refused unread.
constexpr size_t MaxSongFileBytes = 4 << 20;

struct MidsSong {
    static constexpr uint32_t Stopping = 1;   // returning buffers are not queued again
    static constexpr uint32_t Looping = 2;    // finished buffers are queued again

    char tag[4] = {'M', 'D', 'S', 'I'};   // "data" once the song is closed
    uint32_t timeDivision = 0;
    uint32_t maxBufferBytes = 0;
    uint32_t fileFlags = 0;
    // songBufferCount units, each a MidiBuffer header and then maxBufferBytes of events.
    std::unique_ptr<uint8_t[]> buffers;
    MusicStream* stream = nullptr;
    // Read by the audio thread when a buffer finishes.
    std::atomic<uint32_t> playState{0};
    uint32_t songBufferCount = 0;

    MidiBuffer& unit(uint32_t index);
};

// Reads `fileName` into a new song.
SongResult OpenSong(const char* fileName, MidsSong*& song);
// Reads a song file already in memory into a new song.
SongResult ReadSong(const uint8_t* bytes, size_t size, MidsSong*& song);
// Opens the music stream, queues every buffer and starts it.
SongResult PlaySong(MidsSong* song, bool loop);
// Resets and closes the music stream.
SongResult StopSong(MidsSong* song);
// Stops the stream if it is open and frees the song.
SongResult CloseSong(MidsSong* song);
// What the music stream reports; a finished buffer of a looping song goes to the back of the queue.
void OnBufferDone(MidiMessage message, MidiBuffer* buffer);

// Copies `storedBytes` events stored without stream ids into `unit`, inserting
// a stream id of 0 into each; false when they do not fit or are cut short.
bool ExpandEvents(const uint8_t* stored, uint32_t storedBytes, MidiBuffer& unit);
