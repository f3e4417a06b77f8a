/*
 * Serialises a song in two ways from the same event list, turning absolute ticks into the gaps
 * between events. Both writers put zeros where a size belongs and patch it once the bytes after it
 * are known. Events must be in tick order, because the gaps are unsigned and would wrap.
 */
#include "tools/mids_writer.h"

#include <algorithm>

#include "tools/byte_writer.h"

namespace {

constexpr uint32_t NoStreamId = 1;
constexpr uint32_t StoredEventBytes = 8, StreamEventBytes = 12;   // without and with the stream id

// The top byte tells the kind: 0 short message, 1 tempo, 2 no-op. Masking to 24 bits keeps stray
// high bits of the value out of it.
uint32_t EventWord(const SongEvent& e) {
    switch (e.kind) {
    case SongShortMessage: return e.value & 0xffffff;
    case SongTempo: return (1u << 24) | (e.value & 0xffffff);
    case SongNoOp: return 2u << 24;
    }
    return 2u << 24;
}

}   // namespace

std::vector<uint8_t> MidsBytes(const Song& song) {
    // Sized by the 12-byte form: 4096 / 12 gives 341 events, stored here in 2728 bytes. An empty
    // song gets no buffers.
    const size_t perBuffer = MidsMaxBufferBytes / StreamEventBytes;
    const size_t bufferCount = (song.events.size() + perBuffer - 1) / perBuffer;
    ByteWriter out;
    out.tag("RIFF");
    out.u32(0);
    out.tag("MIDS");
    out.tag("fmt ");
    out.u32(12);
    out.u32(song.ticksPerQuarter);
    out.u32(MidsMaxBufferBytes);
    out.u32(NoStreamId);
    out.tag("data");
    size_t dataSizeAt = out.bytes.size();
    out.u32(0);
    out.u32(uint32_t(bufferCount));
    uint32_t previousTick = 0;
    for (size_t b = 0; b < bufferCount; ++b) {
        size_t first = b * perBuffer, last = std::min(song.events.size(), first + perBuffer);
        out.u32(song.events[first].tick);
        out.u32(uint32_t((last - first) * StoredEventBytes));
        for (size_t i = first; i < last; ++i) {
            // previousTick runs on across buffers, so a buffer's first gap counts from the last
            // event of the one before.
            out.u32(song.events[i].tick - previousTick);
            out.u32(EventWord(song.events[i]));
            previousTick = song.events[i].tick;
        }
    }
    out.patch32(dataSizeAt, uint32_t(out.bytes.size() - dataSizeAt - 4));
    out.patch32(4, uint32_t(out.bytes.size() - 8));
    return out.bytes;
}

std::vector<uint8_t> StandardMidiBytes(const Song& song) {
    ByteWriter out;
    out.tag("MThd");
    out.u8(0), out.u8(0), out.u8(0), out.u8(6);
    out.u8(0), out.u8(0);   // format 0
    out.u8(0), out.u8(1);   // one track
    out.u8(song.ticksPerQuarter >> 8), out.u8(song.ticksPerQuarter);
    out.tag("MTrk");
    size_t lengthAt = out.bytes.size();
    out.u32(0);
    // Splits the number into 7-bit groups, lowest first, and writes them highest first with the
    // top bit set on all but the last: 200 becomes 0x81 0x48. Zero still gives one byte, and 32
    // bits need at most five.
    auto delta = [&](uint32_t d) {
        uint8_t groups[5];
        int n = 0;
        do groups[n++] = d & 0x7f, d >>= 7;
        while (d);
        while (n--) out.u8(groups[n] | (n ? 0x80 : 0));
    };
    uint32_t previousTick = 0;
    for (const SongEvent& e : song.events) {
        // Skipped before previousTick moves, so the time up to a no-op goes into the next written
        // gap.
        if (e.kind == SongNoOp) continue;
        delta(e.tick - previousTick);
        previousTick = e.tick;
        if (e.kind == SongTempo) {
            out.u8(0xff), out.u8(0x51), out.u8(3), out.u8(e.value >> 16), out.u8(e.value >> 8), out.u8(e.value);
        } else {
            uint8_t status = e.value & 0xff;
            out.u8(status), out.u8(e.value >> 8);
            // Program change (0xc0) and channel pressure (0xd0) carry one data byte, not two.
            if ((status & 0xf0) != 0xc0 && (status & 0xf0) != 0xd0) out.u8(e.value >> 16);
        }
    }
    delta(song.lengthTicks - previousTick);
    out.u8(0xff), out.u8(0x2f), out.u8(0);
    uint32_t length = uint32_t(out.bytes.size() - lengthAt - 4);
    // Standard MIDI files are big-endian.
    for (int i = 0; i < 4; ++i) out.bytes[lengthAt + i] = uint8_t(length >> (24 - 8 * i));
    return out.bytes;
}
