/*
 * Loads a MIDS song into one block of ready-to-queue buffers and plays it through the music
 * stream. ReadSong parses into a fresh song and hands it over only when the whole file was
 * accepted; PlaySong opens the stream and queues the units in file order, and StopSong or
 * CloseSong ends it. While a song loops, OnBufferDone finds it through the buffer's user pointer
 * and queues the buffer again, guided by playState, the flags it shares with the calls that start
 * and stop.
 */
#include "audio/mids_song.h"

#include <cstring>
#include <new>
#include <vector>

#include "platform/audio_output.h"
#include "platform/data_file.h"

namespace {
constexpr size_t HeaderStride =
    (sizeof(MidiBuffer) + alignof(MidiBuffer) - 1) / alignof(MidiBuffer) * alignof(MidiBuffer);

void CloseStream(MidsSong* song) {
    if (audioOutput) audioOutput->closeMusicStream(song->stream);
    song->stream = nullptr;
}

bool IsLive(const MidsSong* song) { return song && std::memcmp(song->tag, "MDSI", 4) == 0; }

// Both parts are rounded up so that the next unit's header is aligned too: at an alignment of 8,
// 13 bytes of events take 16.
size_t UnitStride(uint32_t maxBufferBytes) {
    return HeaderStride +
           (size_t{maxBufferBytes} + alignof(MidiBuffer) - 1) / alignof(MidiBuffer) * alignof(MidiBuffer);
}

// Walks the file's bytes, counting what is left.
struct Reader {
    const uint8_t* at;
    size_t left;
    // The methods below check no bounds themselves, so has() or an equal test must come first.
    bool has(size_t bytes) const { return left >= bytes; }
    bool tagIs(const char* tag) const { return std::memcmp(at, tag, 4) == 0; }
    uint32_t word(size_t offset = 0) const { return LittleWord(at + offset); }
    void skip(size_t bytes) {
        at += bytes;
        left -= bytes;
    }
};

SongResult Parse(const uint8_t* file, size_t fileSize, MidsSong& song) {
    Reader in{file, fileSize};
    // The has(12) test comes first, so fileSize - 8 cannot wrap below zero.
    if (!in.has(12) || !in.tagIs("RIFF") || in.word(4) > fileSize - 8 || !Reader{in.at + 8, 4}.tagIs("MIDS"))
        return SongBadFile;
    in.skip(12);
    if (!in.has(8) || !in.tagIs("fmt ")) return SongBadFile;
    const uint32_t formatSize = in.word(4);
    // The three words read next need 12 bytes; a longer chunk is accepted and its rest skipped, so
    // a size of 16 moves on by 24.
    if (formatSize < 12 || formatSize > in.left - 8) return SongBadFile;
    song.timeDivision = in.word(8);
    song.maxBufferBytes = in.word(12);
    song.fileFlags = in.word(16);
    in.skip(8 + size_t{formatSize});
    if (!in.has(8) || !in.tagIs("data")) return SongBadFile;
    const uint32_t dataSize = in.word(4);
    // The data size includes the 4-byte buffer count, hence the least size of 4 and the skip of 12
    // for tag, size and count.
    if (dataSize < 4 || dataSize > in.left - 8) return SongBadFile;
    const uint32_t count = in.word(8);
    in.skip(12);
    // Every buffer record takes at least its 8-byte header, so a count the file
    // cannot hold fails here as it would at its first missing record.
    if (count > in.left / 8) return SongBadFile;
    const size_t stride = UnitStride(song.maxBufferBytes);
    // Multiplied in 64 bits, so the product cannot wrap to a small size and pass.
    if (uint64_t{count} * stride > MaxSongBlockBytes) return SongNoMemory;
    song.buffers.reset(new (std::nothrow) uint8_t[count * stride]());
    if (!song.buffers && count > 0) return SongNoMemory;
    song.songBufferCount = count;
    for (uint32_t index = 0; index < count; ++index) {
        MidiBuffer& unit = *new (song.buffers.get() + size_t{index} * stride) MidiBuffer{};
        unit.data = reinterpret_cast<uint8_t*>(&unit) + HeaderStride;
        unit.bufferLength = song.maxBufferBytes;
        // OnBufferDone gets back to the song through this pointer, so the song must stay at one
        // address; ReadSong makes it on the heap.
        unit.user = &song;
        if (!in.has(8)) return SongBadFile;
        const uint32_t bytes = in.word(4);   // after the start tick, which is not used
        in.skip(8);
        // The first bound keeps the copy inside the unit, the second inside the file.
        if (bytes > song.maxBufferBytes || bytes > in.left) return SongBadFile;
        if (song.fileFlags & NoStreamId) {
            if (!ExpandEvents(in.at, bytes, unit)) return SongBadFile;
        } else {
            std::memcpy(unit.data, in.at, bytes);
            unit.bytesRecorded = bytes;
        }
        in.skip(bytes);
    }
    return SongOk;
}
}   // namespace

MidiBuffer& MidsSong::unit(uint32_t index) {
    return *std::launder(reinterpret_cast<MidiBuffer*>(buffers.get() + size_t{index} * UnitStride(maxBufferBytes)));
}

bool ExpandEvents(const uint8_t* stored, uint32_t storedBytes, MidiBuffer& unit) {
    if (storedBytes % 4 != 0) return false;
    uint32_t read = 0, written = 0;
    const uint32_t room = unit.bufferLength;
    while (read < storedBytes) {
        // An expanded event takes 12 bytes before its parameters; written never exceeds room, so
        // the subtraction cannot wrap.
        if (room - written < 12) return false;
        std::memcpy(unit.data + written, stored + read, 4);   // delta time
        read += 4;
        if (read == storedBytes) return false;
        std::memset(unit.data + written + 4, 0, 4);   // stream id
        const uint32_t event = LittleWord(stored + read);
        std::memcpy(unit.data + written + 8, stored + read, 4);
        read += 4;
        written += 12;
        // The low 24 bits of a long event give its parameter length, padded to 4 bytes: a length
        // of 5 takes 8, so the event's 16 stored bytes become 20.
        const uint32_t parameters = (event & MidiEventLong) ? ((event & 0xFFFFFF) + 3) & ~3u : 0;
        if (parameters != 0) {
            if (parameters > storedBytes - read || parameters > room - written) return false;
            std::memcpy(unit.data + written, stored + read, parameters);
            read += parameters;
            written += parameters;
        }
    }
    unit.bytesRecorded = written;
    return true;
}

SongResult OpenSong(const char* fileName, MidsSong*& song) {
    song = nullptr;
    std::vector<uint8_t> file;
    if (ReadDataFile(fileName, MaxSongFileBytes, file) != DataFileReadOk) return SongFileError;
    return ReadSong(file.data(), file.size(), song);
}

SongResult ReadSong(const uint8_t* bytes, size_t size, MidsSong*& song) {
    song = nullptr;
    std::unique_ptr<MidsSong> fresh(new (std::nothrow) MidsSong);
    if (!fresh) return SongNoMemory;
    const SongResult result = Parse(bytes, size, *fresh);
    if (result != SongOk) return result;
    song = fresh.release();
    return SongOk;
}

SongResult PlaySong(MidsSong* song, bool loop) {
    if (!IsLive(song)) return SongBadHandle;
    if (song->stream) return SongWrongState;
    if (!audioOutput || !(song->stream = audioOutput->openMusicStream(OnBufferDone))) return SongDeviceError;
    bool ok = song->stream->setTimeDivision(song->timeDivision);
    for (uint32_t index = 0; ok && index < song->songBufferCount; ++index) ok = song->stream->queue(&song->unit(index));
    if (ok) {
        // Set before restart, because a buffer may finish once the stream runs and OnBufferDone
        // reads the flag then.
        if (loop)
            song->playState |= MidsSong::Looping;
        else
            song->playState &= ~MidsSong::Looping;
        ok = song->stream->restart();
    }
    if (ok) return SongOk;
    StopSong(song);
    return SongDeviceError;
}

SongResult StopSong(MidsSong* song) {
    if (!IsLive(song)) return SongBadHandle;
    if (!song->stream) return SongWrongState;
    // Raised before the reset so that buffers returned during it are not queued again; if the
    // reset fails, the flag is lowered and the stream stays open.
    song->playState |= MidsSong::Stopping;
    if (!song->stream->reset()) {
        song->playState &= ~MidsSong::Stopping;
        return SongDeviceError;
    }
    CloseStream(song);
    song->playState = 0;
    return SongOk;
}

SongResult CloseSong(MidsSong* song) {
    if (!IsLive(song)) return SongBadHandle;
    if (song->stream && StopSong(song) != SongOk) {
        // The stream would not reset: close it anyway, so it lets go of the buffers before they are freed.
        CloseStream(song);
    }
    song->buffers.reset();
    std::memcpy(song->tag, "data", 4);
    delete song;
    return SongOk;
}

void OnBufferDone(MidiMessage message, MidiBuffer* buffer) {
    if (message != MidiBufferDone) return;
    MidsSong* song = static_cast<MidsSong*>(buffer->user);
    const uint32_t state = song->playState;
    if ((state & MidsSong::Looping) && !(state & MidsSong::Stopping)) song->stream->queue(buffer);
}
