/*
 * Builds the whole file in memory, taking both size fields from the sample count before the
 * samples follow.
 */
#include "tools/wave_writer.h"

#include "tools/byte_writer.h"

std::vector<uint8_t> WaveBytes(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    ByteWriter out;
    out.tag("RIFF");
    // For 100 samples, 36 + 200 = 236: the file less its first 8 bytes.
    out.u32(4 + 8 + 16 + 8 + dataBytes + (dataBytes & 1));
    out.tag("WAVE");
    out.tag("fmt ");
    out.u32(16);
    out.u16(1);   // PCM
    out.u16(1);   // mono
    out.u32(SampleRate);
    out.u32(SampleRate * 2);
    out.u16(2);
    out.u16(16);
    out.tag("data");
    out.u32(dataBytes);
    for (int16_t s : samples) out.u16(uint16_t(s));
    return out.bytes;
}
