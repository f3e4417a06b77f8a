// Any bytes as an effect file, read from a file as the game reads it: the
// reader either refuses them or hands out exactly the samples its "data" chunk
// states, and the output converts those.
#include <cstdint>
#include <cstdlib>

#include "audio/wave_file.h"
#include "doubles/headless_audio_output.h"
#include "fuzz/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const WaveFile wave(WriteScratchFile("zorvex.p03", data, size));
    if (!wave.isValid()) return 0;
    if (wave.dataSize() > WaveFile::MaxDataSize) std::abort();
    unsigned sum = 0;
    for (uint32_t i = 0; i < wave.dataSize(); ++i) sum += wave.data()[i];
    volatile unsigned keep = sum;
    (void)keep;
    HeadlessAudioOutput output;
    const WaveFile::Format& f = wave.format();
    Mixer::Voice* const voice = output.createVoice(
        PcmFormat{f.formatTag, f.channels, f.samplesPerSecond, f.blockAlign, f.bitsPerSample}, wave.dataSize());
    if (voice && output.fillVoice(voice, wave.data(), wave.dataSize())) {
        output.setVoicePan(voice, static_cast<int>(sum % 20001) - 10000);
        output.playVoice(voice);
        output.capture(OutputBufferFrames);
    }
    return 0;
}
