#!/usr/bin/env python3
"""The short messages a MIDS song file (zorvex.p01) plays, with their times:
one line per message, "MICROSECONDS HEX", the time from the song's start and
the message as the stream sends it (status in the low byte), over as many
passes of the song as asked; or a copy of the song cut after its first
stream buffers, a song of its own that loops sooner.
    song_events.py FILE [PASSES]
    song_events.py --cut BUFFERS FILE COPY"""
import struct
import sys

MEVT_F_LONG = 0x80000000
MEVT_SHORTMSG, MEVT_TEMPO = 0, 1
NO_STREAM_ID = 1


def data_chunk(data):
    """Where the data chunk starts, after the header and its format chunk."""
    assert data[0:4] == b"RIFF" and data[8:12] == b"MIDS" and data[12:16] == b"fmt ", "not a MIDS file"
    at = 20 + struct.unpack_from("<I", data, 16)[0]
    assert data[at : at + 4] == b"data"
    return at


def buffers(data):
    division, _, flags = struct.unpack_from("<III", data, 20)
    at = data_chunk(data)
    count = struct.unpack_from("<I", data, at + 8)[0]
    at += 12
    units = []
    for _ in range(count):
        _, size = struct.unpack_from("<II", data, at)
        units.append(data[at + 8 : at + 8 + size])
        at += 8 + size
    return division, flags, units


def events(unit, flags):
    at = 0
    while at < len(unit):
        delta = struct.unpack_from("<I", unit, at)[0]
        at += 4 if flags & NO_STREAM_ID else 8
        word = struct.unpack_from("<I", unit, at)[0]
        at += 4
        if word & MEVT_F_LONG:
            at += ((word & 0xFFFFFF) + 3) & ~3
        yield delta, word


def cut(data, kept):
    """The song with only its first KEPT buffers, its sizes and count made to match."""
    start = data_chunk(data)
    end = start + 12
    for _ in range(kept):
        end += 8 + struct.unpack_from("<I", data, end + 4)[0]
    song = bytearray(data[:end])
    struct.pack_into("<I", song, 4, len(song) - 8)
    struct.pack_into("<II", song, start + 4, end - start - 8, kept)
    return bytes(song)


def main():
    if sys.argv[1] == "--cut":
        data = open(sys.argv[3], "rb").read()
        open(sys.argv[4], "wb").write(cut(data, int(sys.argv[2])))
        return
    data = open(sys.argv[1], "rb").read()
    passes = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    division, flags, units = buffers(data)
    tempo, time = 500000, 0.0
    for _ in range(passes):
        for unit in units:
            for delta, word in events(unit, flags):
                time += delta * tempo / division
                kind = (word >> 24) & 0x3F
                if word & MEVT_F_LONG:
                    continue
                if kind == MEVT_TEMPO:
                    tempo = word & 0xFFFFFF
                elif kind == MEVT_SHORTMSG:
                    print(f"{round(time)} {word & 0xFFFFFF:06x}")


main()
