// Any bytes as the song file: the reader either refuses them or builds buffers
// whose events lie inside them, and the music stream plays those events
// without reading past any buffer.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "audio/mids_song.h"
#include "platform/headless_audio_output.h"

namespace {
class QuietSynth : public MidiSynth {
public:
    void shortMessage(uint32_t) override {}
    void silence() override {}
    void render(float*, int) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MidsSong* song = nullptr;
    if (ReadSong(data, size, song) != SongOk) return 0;
    for (uint32_t index = 0; index < song->songBufferCount; ++index)
        if (song->unit(index).bytesRecorded > song->unit(index).bufferLength) std::abort();
    HeadlessAudioOutput output;
    output.useSynth(std::make_unique<QuietSynth>());
    audioOutput = &output;
    if (PlaySong(song, true) == SongOk) output.capture(4 * OutputBufferFrames);
    CloseSong(song);
    audioOutput = nullptr;
    return 0;
}
