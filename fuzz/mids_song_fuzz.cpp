// Any bytes as the song file, read from a file as the game reads it: the
// reader either refuses them or builds buffers whose events lie inside them,
// and the music stream plays those events through FluidSynth for a few
// buffers' time without reading past any buffer (and, with the fuzzer's
// timeout, without stalling on a song that floods the synthesiser).
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "audio/mids_song.h"
#include "doubles/headless_audio_output.h"
#include "fuzz/scratch_file.h"
#include "platform/fluid_synth.h"

namespace {
// One synthesiser for the whole run (loading the soundfont takes a while);
// each song's stream plays on it and silences it when it closes. Without a
// soundfont the events go nowhere.
class SharedSynth : public MidiSynth {
public:
    void shortMessage(uint32_t message) override {
        if (synth()) synth()->shortMessage(message);
    }
    void silence() override {
        if (synth()) synth()->silence();
    }
    void render(float* mix, int frames) override {
        if (synth()) synth()->render(mix, frames);
    }
    // While the soundfont loads the streams hold still, as in the game.
    bool ready() const override { return !synth() || synth()->ready(); }
    void prepare(const std::vector<uint32_t>& programMessages) override {
        if (synth()) synth()->prepare(programMessages);
    }

private:
    static MidiSynth* synth() {
        static const std::unique_ptr<MidiSynth> fluid = MakeFluidSynth(OutputRate);
        return fluid.get();
    }
};
}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MidsSong* song = nullptr;
    if (OpenSong(WriteScratchFile("zorvex.p01", data, size), song) != SongOk) return 0;
    for (uint32_t index = 0; index < song->songBufferCount; ++index)
        if (song->unit(index).bytesRecorded > song->unit(index).bufferLength) std::abort();
    HeadlessAudioOutput output;
    output.useSynth(std::make_unique<SharedSynth>());
    audioOutput = &output;
    if (PlaySong(song, true) == SongOk) output.capture(4 * OutputBufferFrames);
    CloseSong(song);
    audioOutput = nullptr;
    return 0;
}
