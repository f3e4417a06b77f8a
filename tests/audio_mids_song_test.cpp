// Reading the song file and the song's stream states.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "audio/mids_song.h"
#include "doubles/headless_audio_output.h"
#include "tests/audio_fixtures.h"
#include "tests/scratch_directory.h"

namespace {

// Builds small MIDS files byte by byte, opens them with OpenSong and compares the resulting song,
// or the error code, with what was written. GoodSong gives a valid file of two buffers; the tests
// damage it at fixed byte offsets through SetWord and Truncate, so those offsets depend on the
// layout that MidsFileBytes produces. The SongFile fixture holds the one open song and closes what
// a test leaves open. The last test takes a song through playing, stopping and closing on a
// headless output.
const std::vector<SongEvent> FirstEvents = {{0, Tempo(400000)}, {0, NoteOn(0, 60, 100)}, {48, NoteOff(0, 60)}};
const std::vector<SongEvent> SecondEvents = {{48, NoteOn(1, 64, 90)}, {96, NoteOff(1, 64)}};

// The flag and the stored form of the events have to agree, so NoStreamId also leaves out the id
// words. With no flags the buffers take 36 and 24 bytes, the data body 4 + 44 + 32 = 80 and the
// whole file 120.
Bytes GoodSong(uint32_t flags = 0) {
    const bool stored = !(flags & NoStreamId);
    return MidsFileBytes(96, 64, flags, {StoredEvents(FirstEvents, stored), StoredEvents(SecondEvents, stored)});
}

// Copies bytesRecorded bytes, the part that holds events. bufferLength is larger: 64 for a
// GoodSong unit whose events fill 36.
Bytes UnitBytes(MidsSong& song, uint32_t index) {
    const MidiBuffer& unit = song.unit(index);
    return Bytes(unit.data, unit.data + unit.bytesRecorded);
}

// Overwrites four bytes in place, least significant first; all four must already exist in the
// file.
void SetWord(Bytes& file, size_t at, uint32_t word) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(word >> (8 * i));
}

// Cuts the file to `size` bytes, its RIFF and "data" sizes still within it.
void Truncate(Bytes& file, size_t size) {
    file.resize(size);
    SetWord(file, 4, static_cast<uint32_t>(size - 8));
    // The data size occupies bytes 36 to 39, so a file cut below 40 bytes has no such field to
    // patch. Cutting GoodSong to 119 bytes states a data size of 79.
    if (size >= 40) SetWord(file, 36, static_cast<uint32_t>(size - 40));
}

class SongFile : public testing::Test {
protected:
    // A successful open replaces the song pointer, so a test must close the previous song before
    // opening another.
    SongResult Open(const Bytes& file) {
        WriteBytes("song.mid", file);
        return OpenSong("song.mid", song);
    }
    void TearDown() override {
        if (song) CloseSong(song);
    }
    ScratchDirectory play{false};
    MidsSong* song = nullptr;
};

TEST_F(SongFile, CopiesTheFormatAndEveryBufferWithItsOwnLength) {
    for (uint32_t flags : {0u, NoStreamId}) {
        SCOPED_TRACE(flags);
        ASSERT_EQ(Open(GoodSong(flags)), SongOk);
        EXPECT_EQ(song->timeDivision, 96u);
        EXPECT_EQ(song->maxBufferBytes, 64u);
        EXPECT_EQ(song->fileFlags, flags);
        ASSERT_EQ(song->songBufferCount, 2u);
        // Both variants must give the same units: where the file leaves out the stream ids,
        // loading puts a zero word into each event.
        EXPECT_EQ(UnitBytes(*song, 0), StoredEvents(FirstEvents, true));
        EXPECT_EQ(UnitBytes(*song, 1), StoredEvents(SecondEvents, true));
        for (uint32_t index = 0; index < 2; ++index) {
            EXPECT_EQ(song->unit(index).bufferLength, 64u);
            EXPECT_EQ(song->unit(index).user, song);
        }
        CloseSong(song);
        // Keeps TearDown from closing the same song a second time.
        song = nullptr;
    }
}

TEST_F(SongFile, SkipsALongerFormatBodyAndReadsBuffersPastTheStatedDataSize) {
    Bytes file = MidsFileBytes(120, 64, 0, {StoredEvents(FirstEvents, true)}, 20);
    // The size field lies at byte 44, after the 12-byte RIFF header, the 8-byte chunk header, the
    // 20-byte format body and the data tag.
    SetWord(file, 12 + 8 + 20 + 4, 4);   // the "data" size covers only the buffer count
    ASSERT_EQ(Open(file), SongOk);
    EXPECT_EQ(song->timeDivision, 120u);
    ASSERT_EQ(song->songBufferCount, 1u);
    EXPECT_EQ(UnitBytes(*song, 0), StoredEvents(FirstEvents, true));
}

TEST_F(SongFile, ALongEventWithoutStreamIdTakesItsPaddedLength) {
    const std::vector<SongEvent> events = {{5, MidiEventLong | MidiEventWord(7, 5), {1, 2, 3, 4, 5, 0, 0, 0}},
                                           {7, NoteOn(0, 64, 1)}};
    const Bytes stored = StoredEvents(events, false);
    ASSERT_EQ(stored.size(), 4u + 4 + 8 + 4 + 4);
    const Bytes expanded = StoredEvents(events, true);
    // Each of the two events gains one id word, so 24 stored bytes become 32. A largest buffer of
    // 32 just holds them, and the 28 tried below does not.
    ASSERT_EQ(Open(MidsFileBytes(96, static_cast<uint32_t>(expanded.size()), NoStreamId, {stored})), SongOk);
    EXPECT_EQ(UnitBytes(*song, 0), expanded);
    CloseSong(song);
    song = nullptr;
    EXPECT_EQ(Open(MidsFileBytes(96, static_cast<uint32_t>(expanded.size() - 4), NoStreamId, {stored})), SongBadFile)
        << "the expanded events do not fit the buffer";
}

TEST_F(SongFile, RejectsEveryBreakOfTheLayout) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        SongResult result = SongBadFile;
    };
    const Bytes expandable = StoredEvents(FirstEvents, false);
    // Offsets in GoodSong: 4 RIFF size, 8 form, 12 format tag, 16 format size, 24 largest buffer,
    // 32 data tag, 36 data size, 40 buffer count, 48 length of the first buffer.
    const Case cases[] = {
        {"11 bytes", [](Bytes& f) { f.resize(11); }},
        {"not RIFF", [](Bytes& f) { f[0] = 'X'; }},
        {"RIFF size past the file", [](Bytes& f) { SetWord(f, 4, static_cast<uint32_t>(f.size() - 7)); }},
        {"another form", [](Bytes& f) { std::memcpy(&f[8], "WAVE", 4); }},
        {"no fmt chunk", [](Bytes& f) { f[12] = 'F'; }},
        {"cut after the form", [](Bytes& f) { Truncate(f, 19); }},
        {"fmt body shorter than 12", [](Bytes& f) { SetWord(f, 16, 11); }},
        {"fmt body past the file", [](Bytes& f) { SetWord(f, 16, static_cast<uint32_t>(f.size())); }},
        {"no data chunk", [](Bytes& f) { f[32] = 'D'; }},
        {"data body shorter than 4", [](Bytes& f) { SetWord(f, 36, 3); }},
        {"data body past the file", [](Bytes& f) { SetWord(f, 36, static_cast<uint32_t>(f.size())); }},
        {"more buffers than the file holds", [](Bytes& f) { SetWord(f, 40, 3); }},
        {"buffer larger than the largest", [](Bytes& f) { SetWord(f, 24, 12); }},
        {"buffer past the file", [](Bytes& f) { Truncate(f, f.size() - 1); }},
        {"events not a multiple of 4",
         [&](Bytes& f) {
             f = MidsFileBytes(96, 64, NoStreamId, {expandable});
             // States 22 of the 24 stored bytes, which still lies inside the file, so the multiple
             // of 4 is the rule that breaks.
             SetWord(f, 48, static_cast<uint32_t>(expandable.size() - 2));
         }},
        {"an event cut after its delta", [](Bytes& f) { f = MidsFileBytes(96, 64, NoStreamId, {Bytes(4)}); }},
        {"a long event past the events",
         [](Bytes& f) {
             // The event word announces nine parameter bytes and none follow it.
             f = MidsFileBytes(96, 64, NoStreamId, {StoredEvents({{0, MidiEventLong | 9}}, false)});
         }},
        {"a block beyond reason", [](Bytes& f) { SetWord(f, 24, 0xFFFFFFF0); }, SongNoMemory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = GoodSong();
        c.damage(file);
        EXPECT_EQ(Open(file), c.result);
        EXPECT_EQ(song, nullptr);
    }
    EXPECT_EQ(OpenSong("missing.mid", song), SongFileError);
}

TEST_F(SongFile, StreamOperationsCheckTheHandleAndTheState) {
    HeadlessAudioOutput output;
    output.useSynth(std::make_unique<RecordingSynth>(std::make_shared<RecordingSynth::Log>()));
    ASSERT_EQ(Open(GoodSong()), SongOk);
    // This check depends on audioOutput still being null, so it comes before the assignment below.
    EXPECT_EQ(PlaySong(song, true), SongDeviceError) << "no audio output";
    audioOutput = &output;
    EXPECT_EQ(StopSong(song), SongWrongState);
    EXPECT_EQ(PlaySong(song, true), SongOk);
    EXPECT_EQ(song->playState, MidsSong::Looping);
    EXPECT_EQ(PlaySong(song, true), SongWrongState);
    EXPECT_EQ(StopSong(song), SongOk);
    EXPECT_EQ(song->stream, nullptr);
    EXPECT_EQ(song->playState, 0u);
    EXPECT_EQ(PlaySong(song, false), SongOk);
    // Playing once also leaves playState at 0, so that field alone does not tell whether a stream
    // is open.
    EXPECT_EQ(song->playState, 0u);
    EXPECT_EQ(CloseSong(song), SongOk) << "closing stops the stream first";
    song = nullptr;
    MidsSong dead;
    // The overwritten tag is what makes this object fail the handle check.
    std::memcpy(dead.tag, "data", 4);
    EXPECT_EQ(PlaySong(&dead, true), SongBadHandle);
    EXPECT_EQ(StopSong(&dead), SongBadHandle);
    EXPECT_EQ(CloseSong(nullptr), SongBadHandle);
    audioOutput = nullptr;
}

}   // namespace
