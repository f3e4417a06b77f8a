// Any bytes as a sound-effect file: refused, or every sample byte it claims is readable.
#include "audio/wave_file.h"
#include "fuzz/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveFile wave(WriteScratchFile("effect.wav", data, size));
    if (!wave.isValid()) return 0;
    unsigned sum = 0;
    for (uint32_t i = 0; i < wave.dataSize(); ++i) sum += wave.data()[i];
    volatile unsigned keep = sum;
    (void)keep;
    return 0;
}
