#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/asset_readers.h"

namespace {

constexpr uint32_t NoStreamId = 1;

TEST(AssetSong, FileHasTheStreamLayout) {
    Mids m = ParseMids(ReadBytes(DataPath(1)));
    ASSERT_EQ(m.error, "");
    EXPECT_EQ(m.flags & NoStreamId, NoStreamId);
    EXPECT_GT(m.timeDivision, 0u);
    EXPECT_EQ(m.timeDivision & 0x8000u, 0u) << "time division must be ticks per quarter note";
    ASSERT_FALSE(m.storedBytes.empty());
    for (size_t i = 0; i < m.storedBytes.size(); ++i) {
        EXPECT_LE(m.storedBytes[i], m.maxBufferBytes) << "buffer " << i;
        EXPECT_LE(m.expandedBytes[i], m.maxBufferBytes) << "buffer " << i << " does not fit once expanded";
    }
}

// Plays the events through in ticks and time, as the stream would.
struct Playthrough {
    double seconds = 0;
    uint64_t ticks = 0;
    std::map<std::pair<int, int>, int> sounding;   // (channel, note) -> count
    std::set<int> channelsWithNotes, channelsWithPrograms;
    bool tempoFirst = false;
    int stuckNotes = 0;
    uint64_t lastNoteOff = 0;
};

Playthrough Play(const Mids& m) {
    Playthrough p;
    uint32_t microsPerQuarter = 500000;
    for (size_t i = 0; i < m.events.size(); ++i) {
        const StreamEvent& e = m.events[i];
        p.ticks += e.delta;
        p.seconds += double(e.delta) * microsPerQuarter / 1e6 / m.timeDivision;
        int type = (e.word >> 24) & 0x3f;
        if (type == 1) {
            microsPerQuarter = e.word & 0xffffff;
            if (i == 0 && p.ticks == 0) p.tempoFirst = true;
            continue;
        }
        if (type != 0) continue;
        int status = e.word & 0xf0, channel = e.word & 0x0f, note = (e.word >> 8) & 0x7f, velocity = (e.word >> 16) & 0x7f;
        if (status == 0xC0 && p.ticks == 0) p.channelsWithPrograms.insert(channel);
        if (status == 0x90 && velocity > 0) {
            ++p.sounding[{channel, note}];
            p.channelsWithNotes.insert(channel);
        } else if (status == 0x80 || (status == 0x90 && velocity == 0)) {
            --p.sounding[{channel, note}];
            p.lastNoteOff = p.ticks;
        }
    }
    for (const auto& [key, count] : p.sounding) p.stuckNotes += count != 0;
    return p;
}

TEST(AssetSong, SongIsLongOriginalGeneralMidiThatLoopsCleanly) {
    Mids m = ParseMids(ReadBytes(DataPath(1)));
    ASSERT_EQ(m.error, "");
    Playthrough p = Play(m);
    EXPECT_TRUE(p.tempoFirst) << "the song must set its tempo at its start";
    EXPECT_GE(p.seconds, 60.0);
    EXPECT_EQ(p.stuckNotes, 0) << "every note must end before the loop point";
    EXPECT_LE(p.lastNoteOff, p.ticks);
    EXPECT_EQ(p.ticks % (4 * m.timeDivision), 0u) << "the loop must fall on a bar line";
    EXPECT_TRUE(p.channelsWithNotes.count(9)) << "drums on channel 10";
    EXPECT_GE(p.channelsWithNotes.size(), 4u) << "melody, bass, chords and drums";
    for (int channel : p.channelsWithNotes) {
        if (channel == 9) continue;
        EXPECT_TRUE(p.channelsWithPrograms.count(channel)) << "channel " << channel << " has no program at the start";
    }
}

}  // namespace
