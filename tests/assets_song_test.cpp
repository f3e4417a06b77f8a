/*
 * Checks the song file in two stages: the limits stated in its header, then the music its events
 * make. Play turns the event words into a Playthrough of notes with start and end ticks, opening
 * programs and elapsed time, and the musical tests measure that. Parts are recognised by
 * behaviour: the lead is the channel of the first note, a pad is known by its opening program, and
 * drums are channel 9. Each test parses the file anew and stops if the parser reports an error, so
 * no state passes between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "tests/asset_readers.h"

namespace {

constexpr uint32_t NoStreamId = 1;

TEST(AssetSong, FileHasTheStreamLayout) {
    Mids m = ParseMids(ReadBytes(DataPath(1)));
    ASSERT_EQ(m.error, "");
    EXPECT_EQ(m.flags & NoStreamId, NoStreamId);
    EXPECT_GT(m.timeDivision, 0u);
    // With bit 15 set, a MIDI time division counts SMPTE frames instead, and the tick arithmetic
    // in Play would not hold.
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
    // Goes up on a note-on and down on a note-off, so a note-off without its note-on leaves -1.
    std::map<std::pair<int, int>, int> sounding;   // (channel, note) -> count
    std::set<int> channelsWithNotes, channelsWithPrograms;
    struct NoteOn {
        uint64_t tick;
        int channel, pitch, velocity;
        // Zero also marks a note that is still open; Play relies on this to find the note to
        // close.
        uint64_t end = 0;   // the tick of its note-off
    };
    std::vector<NoteOn> notes;
    std::map<int, int> programs;   // channel -> program
    bool tempoFirst = false;
    // Counts the channel and pitch pairs whose tally is not zero at the end, in either direction.
    int stuckNotes = 0;
    uint64_t lastNoteOff = 0;
};

Playthrough Play(const Mids& m) {
    Playthrough p;
    // The MIDI default of 120 quarter notes a minute, in force until a tempo event replaces it.
    uint32_t microsPerQuarter = 500000;
    for (size_t i = 0; i < m.events.size(); ++i) {
        const StreamEvent& e = m.events[i];
        p.ticks += e.delta;
        // The delta passes before the event acts, so it is timed at the old tempo. With a division
        // of 96, a delta of 48 at 500000 adds 0.25 seconds.
        p.seconds += double(e.delta) * microsPerQuarter / 1e6 / m.timeDivision;
        // The top byte holds the event type; the mask drops its two flag bits. Type 1 is a tempo
        // and type 0 a short MIDI message.
        int type = (e.word >> 24) & 0x3f;
        if (type == 1) {
            microsPerQuarter = e.word & 0xffffff;
            if (i == 0 && p.ticks == 0) p.tempoFirst = true;
            continue;
        }
        // Other event types make no sound, but their delta has already been counted, so they can
        // still lengthen the song.
        if (type != 0) continue;
        int status = e.word & 0xf0, channel = e.word & 0x0f, note = (e.word >> 8) & 0x7f,
            velocity = (e.word >> 16) & 0x7f;
        // Only programs set at tick 0 are kept, so later changes do not affect which channels
        // count as pads. The first data byte, read here as note, carries the program number.
        if (status == 0xC0 && p.ticks == 0) {
            p.channelsWithPrograms.insert(channel);
            p.programs[channel] = note;
        }
        if (status == 0x90 && velocity > 0) {
            p.notes.push_back({p.ticks, channel, note, velocity});
            ++p.sounding[{channel, note}];
            p.channelsWithNotes.insert(channel);
        } else if (status == 0x80 || (status == 0x90 && velocity == 0)) {
            --p.sounding[{channel, note}];
            p.lastNoteOff = p.ticks;
            // Searches from the newest note back. If one pitch starts at ticks 0 and 10 and is
            // released at 20 and 30, the note from 10 ends at 20 and the one from 0 at 30.
            for (auto n = p.notes.rbegin(); n != p.notes.rend(); ++n)
                if (n->channel == channel && n->pitch == note && !n->end) {
                    n->end = p.ticks;
                    break;
                }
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
    // A bar is four quarter notes, so with a division of 96 the total must be a multiple of 384.
    EXPECT_EQ(p.ticks % (4 * m.timeDivision), 0u) << "the loop must fall on a bar line";
    EXPECT_TRUE(p.channelsWithNotes.count(9)) << "drums on channel 10";
    EXPECT_GE(p.channelsWithNotes.size(), 4u) << "melody, bass, chords and drums";
    for (int channel : p.channelsWithNotes) {
        // In General MIDI this channel is percussion whatever its program, so it needs none.
        if (channel == 9) continue;
        EXPECT_TRUE(p.channelsWithPrograms.count(channel)) << "channel " << channel << " has no program at the start";
    }
}

// Zero-based General MIDI programs: 48 to 55 are the ensemble group, 88 to 95 the synth pads.
bool IsPadOrStrings(int program) { return (program >= 48 && program <= 55) || (program >= 88 && program <= 95); }

TEST(AssetSong, PadIsVoicedInTheMiddleAndMovesSmoothly) {
    Mids m = ParseMids(ReadBytes(DataPath(1)));
    ASSERT_EQ(m.error, "");
    Playthrough p = Play(m);
    // Pad notes that start on the same tick form one chord, even across channels.
    std::map<uint64_t, std::vector<int>> chords;   // tick -> sorted pitches
    for (const auto& n : p.notes)
        if (n.channel != 9 && IsPadOrStrings(p.programs[n.channel])) chords[n.tick].push_back(n.pitch);
    // Must stop the test on failure, because std::prev below needs a map that is not empty.
    ASSERT_GE(chords.size(), 16u) << "no pad found";
    std::vector<int> last = std::prev(chords.end())->second;   // the loop brings the last chord before the first
    std::sort(last.begin(), last.end());
    for (auto& [tick, pitches] : chords) {
        std::sort(pitches.begin(), pitches.end());
        EXPECT_GE(pitches.front(), 48) << "below C3 at tick " << tick;
        EXPECT_LE(pitches.back(), 72) << "above C5 at tick " << tick;
        // Voices are paired by rank in the sorted chords, which only works for equal sizes. From
        // 48 52 55 to 50 53 57 the moves are 2, 1 and 2.
        if (pitches.size() == last.size()) {
            for (size_t v = 0; v < pitches.size(); ++v)
                EXPECT_LE(std::abs(pitches[v] - last[v]), 5) << "voice " << v << " leaps at tick " << tick;
        }
        last = pitches;
    }
}

TEST(AssetSong, SectionsChangeInDensityAndTheOpeningIsNotSparse) {
    Mids m = ParseMids(ReadBytes(DataPath(1)));
    ASSERT_EQ(m.error, "");
    Playthrough p = Play(m);
    const uint64_t phrase = 8 * 4 * m.timeDivision;
    // Counts whole phrases only, with at least one slot so that the index and the minimum and
    // maximum below are valid.
    std::vector<int> notesPerPhrase(std::max<uint64_t>(1, p.ticks / phrase));
    std::map<int, std::set<uint64_t>> phrasesPerChannel;
    for (const auto& n : p.notes) {
        // Notes in an unfinished last phrase go to the last whole one: with 7.5 phrases, index 7
        // becomes 6.
        size_t at = std::min<size_t>(n.tick / phrase, notesPerPhrase.size() - 1);
        ++notesPerPhrase[at];
        phrasesPerChannel[n.channel].insert(at);
    }
    int busiest = *std::max_element(notesPerPhrase.begin(), notesPerPhrase.end());
    int quietest = *std::min_element(notesPerPhrase.begin(), notesPerPhrase.end());
    // Integer arithmetic rounds down: a quietest phrase of 5 notes asks for a busiest of at least
    // 7.
    EXPECT_GE(busiest, quietest * 3 / 2) << "the density stays flat";
    EXPECT_GE(notesPerPhrase[0] * 2, busiest) << "the song opens sparsely, and every loop drops back into it";
    // Counts the channels that are silent in at least one phrase.
    size_t partsComingAndGoing = 0;
    for (const auto& [channel, phrases] : phrasesPerChannel)
        partsComingAndGoing += phrases.size() < notesPerPhrase.size();
    EXPECT_GE(partsComingAndGoing, 2u) << "every part plays all the way through";
}

// The tune's notes (channel, pitch, offset within its phrase) of one phrase.
std::set<std::tuple<int, int, uint64_t>> PhraseNotes(const Playthrough& p, uint64_t phraseTicks, size_t phrase,
                                                     int channel) {
    // Offsets from the phrase start make phrases comparable. Velocity and length are left out, so
    // changing only those does not count as variation.
    std::set<std::tuple<int, int, uint64_t>> notes;
    for (const auto& n : p.notes)
        if (n.channel == channel && n.tick / phraseTicks == phrase)
            notes.insert({n.channel, n.pitch, n.tick % phraseTicks});
    return notes;
}

TEST(AssetSong, TheHookReturnsVariedOverARealCounterMelody) {
    Mids m = ParseMids(ReadBytes(DataPath(1)));
    ASSERT_EQ(m.error, "");
    Playthrough p = Play(m);
    const uint64_t phrase = 8 * 4 * m.timeDivision;
    const int lead = p.notes.front().channel;   // the hook opens the song
    auto opening = PhraseNotes(p, phrase, 0, lead);
    ASSERT_GE(opening.size(), 20u);
    // Every phrase that brings a tune back (the hook or another, with a third of
    // its notes in place) changes some of them against every earlier statement.
    int returns = 0;
    for (size_t k = 1; k < p.ticks / phrase; ++k) {
        auto again = PhraseNotes(p, phrase, k, lead);
        for (size_t earlier = 0; earlier < k; ++earlier) {
            auto before = PhraseNotes(p, phrase, earlier, lead);
            size_t kept = 0;
            for (const auto& n : again) kept += before.count(n);
            // For 30 earlier notes, 9 kept are too few and 10 count as a return.
            if (before.empty() || kept * 3 < before.size()) continue;   // another tune
            // Only a match with the opening phrase counts as the hook returning.
            returns += earlier == 0;
            // Adds the notes dropped to the notes added: 30 before, 32 again and 27 kept give 3 +
            // 5 = 8, well over the tenth required.
            size_t changed = (before.size() - kept) + (again.size() - kept);
            EXPECT_GE(changed * 10, before.size())
                << "phrase " << k + 1 << " repeats phrase " << earlier + 1 << " note for note";
        }
    }
    EXPECT_GE(returns, 2) << "the hook never comes back";
    // Another melodic voice plays along somewhere, and not in octaves with the lead.
    std::map<uint64_t, std::set<int>> leadAt;
    for (const auto& n : p.notes)
        if (n.channel == lead) leadAt[n.tick].insert(n.pitch % 12);
    std::map<int, std::pair<int, int>> doubledPerChannel;   // channel -> (notes with the lead's pitch class, notes)
    for (const auto& n : p.notes) {
        // Only notes that start on the same tick as a lead note are compared.
        if (n.channel == lead || n.channel == 9 || !leadAt.count(n.tick)) continue;
        auto& [doubled, all] = doubledPerChannel[n.channel];
        doubled += leadAt[n.tick].count(n.pitch % 12) > 0;
        ++all;
    }
    for (const auto& [channel, counts] : doubledPerChannel) {
        // Channels with 40 or fewer shared starts are too small a sample to judge. With 41, up to
        // 20 may double the lead.
        if (counts.second > 40) {
            EXPECT_LT(counts.first * 2, counts.second) << "channel " << channel << " only doubles the lead";
        }
    }
}

TEST(AssetSong, TheLeadSingsAboveThePadWhereTheyMeet) {
    Mids m = ParseMids(ReadBytes(DataPath(1)));
    ASSERT_EQ(m.error, "");
    Playthrough p = Play(m);
    const int lead = p.notes.front().channel;
    int heard = 0;
    for (const auto& n : p.notes) {
        if (n.channel != lead) continue;
        // A pad note counts if it is sounding when the lead note starts; one ending on that very
        // tick does not.
        for (const auto& pad : p.notes)
            if (pad.channel != 9 && IsPadOrStrings(p.programs[pad.channel]) && pad.tick <= n.tick && pad.end > n.tick) {
                // Counts pairs, so one lead note over a three-note chord adds 3.
                ++heard;
                EXPECT_LT(pad.pitch, n.pitch) << "the lead's note at tick " << n.tick << " sits inside the pad";
            }
    }
    EXPECT_GT(heard, 100) << "the pad and the lead hardly meet";
}

TEST(AssetSong, EveryPartShapesItsVelocities) {
    Mids m = ParseMids(ReadBytes(DataPath(1)));
    ASSERT_EQ(m.error, "");
    Playthrough p = Play(m);
    // Sets keep distinct values, so repeating one velocity does not help a channel reach four.
    std::map<int, std::set<int>> velocities;   // channel -> the velocities it plays
    for (const auto& n : p.notes) velocities[n.channel].insert(n.velocity);
    for (const auto& [channel, used] : velocities)
        EXPECT_GE(used.size(), 4u) << "channel " << channel << " plays every note alike";
}

}   // namespace
