// Any bytes as a song file: refused, or read into buffers that hold what the
// file stated; and any bytes as a buffer of stored events to expand.
#include <vector>

#include "audio/mids_song.h"
#include "fuzz/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MidsSong* song = nullptr;
    if (OpenSong(WriteScratchFile("song.mid", data, size), song) == SongOk) CloseSong(song);

    // The same bytes as stored events, expanded into a unit of a few sizes.
    for (uint32_t capacity : {0u, 12u, 64u, 4096u}) {
        std::vector<uint8_t> block(sizeof(MidiBuffer) + capacity);
        MidiBuffer& unit = *reinterpret_cast<MidiBuffer*>(block.data());
        unit = MidiBuffer{};
        unit.data = block.data() + sizeof(MidiBuffer);
        unit.bufferLength = capacity;
        ExpandEvents(data, static_cast<uint32_t>(size), unit);
    }
    return 0;
}
