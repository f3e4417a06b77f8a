#include "tools/song.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr uint32_t Quarter = 96, Eighth = Quarter / 2, Sixteenth = Quarter / 4, Bar = 4 * Quarter;
constexpr int PhraseBars = 8, Phrases = 8, Bars = PhraseBars * Phrases;
constexpr uint32_t MicrosecondsPerQuarter = 60'000'000 / 128;

enum Channel {
    ChannelLead = 0,
    ChannelPad = 1,
    ChannelBass = 2,
    ChannelArp = 3,
    ChannelCounter = 4,
    ChannelBridge = 5,
    ChannelDrums = 9
};
enum Drum {
    Kick = 36,
    SideStick = 37,
    Snare = 38,
    ClosedHat = 42,
    LowTom = 45,
    OpenHat = 46,
    MidTom = 47,
    Crash = 49,
    Ride = 51
};

struct Chord {
    int root;   // pitch class, C = 0
    bool minor;
};
const Chord Am{9, true}, Em{4, true}, Dm{2, true}, F{5, false}, C{0, false}, G{7, false}, E{4, false}, Bb{10, false};

enum Section { SectionA, SectionB, SectionBridge };

// The form, one entry per 8-bar phrase: A twice (the hook, quieter the first
// time, varied the second), B twice (the lift into C major, loudest), A again
// with a counter-melody under the varied hook, a quiet bridge, and B once more,
// whose last bars turn round and settle back to the opening's level. The song
// opens straight on the hook, so the loop returns to it without a seam.
struct Phrase {
    Section section;
    int loudness;    // added to every velocity
    int statement;   // how many times this section's tune was heard before
    bool arpeggio, counter;
};
const Phrase Form[Phrases] = {
    {SectionA, -4, 0, true, false},       {SectionA, 0, 1, true, false}, {SectionB, 4, 0, true, false},
    {SectionB, 8, 1, true, true},         {SectionA, 4, 2, false, true}, {SectionA, 6, 3, true, true},
    {SectionBridge, -8, 0, false, false}, {SectionB, 8, 2, true, true},
};

const Chord Changes[3][PhraseBars] = {
    {Am, Em, F, C, Dm, Am, Bb, E},   // A: minor, with the flat second before the turn
    {F, G, Em, Am, Dm, G, C, E},     // B: lifts through the relative major
    {Dm, Am, Bb, F, Dm, Am, E, E},   // bridge: slow, ending on the dominant
};

struct Note {
    int pitch;   // 0 is a rest
    int sixteenths;
};
using Line = std::vector<Note>;

// The hook: a rising A minor figure in the 3-3-2 rhythm, answered a fourth higher.
const Line Hook[PhraseBars] = {
    {{69, 3}, {72, 3}, {76, 2}, {81, 4}, {79, 2}, {76, 2}}, {{79, 3}, {76, 3}, {71, 2}, {76, 6}, {0, 2}},
    {{77, 3}, {76, 3}, {72, 2}, {69, 4}, {72, 2}, {74, 2}}, {{76, 3}, {74, 3}, {72, 2}, {67, 6}, {0, 2}},
    {{74, 3}, {77, 3}, {81, 2}, {86, 4}, {84, 2}, {81, 2}}, {{84, 3}, {81, 3}, {76, 2}, {81, 6}, {0, 2}},
    {{82, 3}, {81, 3}, {77, 2}, {74, 4}, {76, 2}, {77, 2}}, {{80, 3}, {83, 3}, {80, 2}, {76, 4}, {71, 2}, {68, 2}},
};
// B: longer notes high up, a line that climbs to the top C and turns home.
const Line Lift[PhraseBars] = {
    {{81, 6}, {79, 2}, {81, 4}, {84, 4}},          {{83, 6}, {81, 2}, {79, 4}, {74, 4}},
    {{76, 6}, {79, 2}, {83, 4}, {81, 2}, {79, 2}}, {{81, 12}, {76, 2}, {79, 2}},
    {{77, 6}, {76, 2}, {74, 4}, {77, 4}},          {{79, 6}, {77, 2}, {74, 4}, {71, 4}},
    {{72, 4}, {76, 4}, {79, 4}, {84, 4}},          {{83, 8}, {80, 4}, {76, 2}, {68, 2}},
};
// The counter-melody under the hook when A returns: long notes in the middle
// register that move while the hook holds and hold while it runs, against its
// direction, ending on the dominant seventh that leads home.
const Line Counter[PhraseBars] = {
    {{64, 8}, {60, 4}, {62, 4}}, {{64, 8}, {67, 6}, {0, 2}},           {{65, 8}, {69, 4}, {67, 4}},
    {{64, 12}, {62, 4}},         {{65, 8}, {62, 4}, {65, 4}},          {{64, 6}, {69, 2}, {72, 8}},
    {{70, 8}, {65, 4}, {62, 4}}, {{64, 4}, {68, 4}, {71, 4}, {74, 4}},
};
// In B the counter-melody answers the long notes of the lift from below.
const Line CounterLift[PhraseBars] = {
    {{0, 4}, {69, 4}, {72, 8}}, {{0, 4}, {71, 4}, {67, 8}}, {{0, 4}, {67, 4}, {71, 8}}, {{69, 8}, {72, 8}},
    {{0, 4}, {69, 4}, {65, 8}}, {{0, 4}, {71, 4}, {67, 8}}, {{67, 8}, {64, 8}},         {{68, 8}, {71, 4}, {64, 4}},
};
// The bridge: a slow tune in half notes over the quiet band.
const Line Bridge[PhraseBars] = {
    {{74, 8}, {77, 8}}, {{76, 8}, {72, 8}}, {{74, 8}, {70, 8}}, {{72, 16}},
    {{77, 8}, {81, 8}}, {{79, 8}, {76, 8}}, {{80, 8}, {83, 8}}, {{76, 12}, {0, 4}},
};

struct Writer {
    Song song{Quarter, Bars* Bar, {}};
    void message(uint32_t tick, int status, int data1, int data2) {
        song.events.push_back({tick, SongShortMessage, uint32_t(status | data1 << 8 | data2 << 16)});
    }
    void note(int channel, uint32_t tick, uint32_t length, int pitch, int velocity) {
        velocity = std::clamp(velocity, 1, 127);
        message(tick, 0x90 | channel, pitch, velocity);
        message(tick + length, 0x80 | channel, pitch, 0);
    }
};

const Phrase& PhraseOf(int bar) { return Form[bar / PhraseBars]; }
const Chord& ChordOf(int bar) { return Changes[PhraseOf(bar).section][bar % PhraseBars]; }
bool LastBarOfPhrase(int bar) { return bar % PhraseBars == PhraseBars - 1; }

bool InChord(const Chord& chord, int pitch) {
    int interval = ((pitch - chord.root) % 12 + 12) % 12;
    return interval == 0 || interval == 7 || interval == (chord.minor ? 3 : 4);
}

// The chord tone nearest to `around`, at or above it on a tie.
int NearestTone(const Chord& chord, int around) {
    for (int step = 0;; ++step) {
        if (InChord(chord, around + step)) return around + step;
        if (InChord(chord, around - step)) return around - step;
    }
}

void Setup(Writer& w) {
    w.song.events.push_back({0, SongTempo, MicrosecondsPerQuarter});
    struct Voice {
        int channel, program, volume, pan, reverb, chorus;
    };
    const Voice voices[] = {
        // Spread across the stereo field: the lead a little left, its counter-melody
        // right, the strings wide left against the electric piano right, bass and
        // drums in the middle.
        {ChannelLead, 80, 112, 40, 36, 0},       // square lead
        {ChannelPad, 49, 120, 12, 60, 30},       // slow strings
        {ChannelBass, 38, 124, 64, 8, 0},        // synth bass
        {ChannelArp, 5, 120, 116, 40, 20},       // electric piano, bright and short
        {ChannelCounter, 71, 104, 96, 50, 20},   // clarinet, the counter-melody
        {ChannelBridge, 73, 116, 92, 70, 10},    // flute, the bridge's tune
        {ChannelDrums, 0, 124, 64, 24, 0},
    };
    for (const Voice& v : voices) {
        w.message(0, 0xC0 | v.channel, v.program, 0);
        w.message(0, 0xB0 | v.channel, 7, v.volume);
        w.message(0, 0xB0 | v.channel, 10, v.pan);
        w.message(0, 0xB0 | v.channel, 91, v.reverb);
        w.message(0, 0xB0 | v.channel, 93, v.chorus);
    }
}

// How a part leans on its notes: the velocity added to a note of `length`
// ticks at `tick` (within the bar).
using Accent = int (*)(uint32_t tick, uint32_t length, int pitch);

// Accents on the beats.
int OnTheBeats(uint32_t tick, uint32_t, int) { return tick % Quarter == 0 ? 10 : 0; }

// A slow line breathing: the bar's first note leans in, the higher notes sing
// out, and a note that ends the bar eases off.
int Breathing(uint32_t tick, uint32_t length, int pitch) {
    return (tick == 0 ? 6 : 0) + (pitch - 76) / 2 - (tick + length == Bar ? 4 : 0);
}

void Play(Writer& w, int channel, int bar, const Line& line, int velocity, Accent accent = OnTheBeats) {
    uint32_t tick = 0;
    for (const Note& n : line) {
        uint32_t length = uint32_t(n.sixteenths) * Sixteenth;
        // A small gap, so repeated notes speak.
        if (n.pitch)
            w.note(channel, uint32_t(bar) * Bar + tick, length - 6, n.pitch, velocity + accent(tick, length, n.pitch));
        tick += length;
    }
}

// A tone of A minor (with the raised seventh of its dominant) a step above `pitch`.
int StepAbove(int pitch) {
    for (int p = pitch + 1;; ++p) {
        int pc = p % 12;
        if (pc == 9 || pc == 11 || pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 8) return p;
    }
}

// A tone of A minor (with the raised seventh of its dominant) a step below `pitch`.
int StepBelow(int pitch) {
    for (int p = pitch - 1;; --p)
        if (StepAbove(p) == pitch) return p;
}

// The line with the third between two of its notes filled by the step between
// them, taken from the end of the first.
Line WithPassingTones(const Line& line, int next) {
    Line passing;
    for (size_t i = 0; i < line.size(); ++i) {
        Note n = line[i];
        int to = i + 1 < line.size() ? line[i + 1].pitch : next, leap = to - n.pitch;
        if (n.pitch && to && n.sixteenths >= 3 && std::abs(leap) >= 3 && std::abs(leap) <= 4) {
            passing.push_back({n.pitch, n.sixteenths - 1});
            passing.push_back({leap > 0 ? StepAbove(n.pitch) : StepBelow(n.pitch), 1});
            continue;
        }
        passing.push_back(n);
    }
    return passing;
}

// The long notes of the line turned round their upper neighbour.
Line WithTurns(const Line& line) {
    Line turned;
    for (const Note& n : line) {
        if (n.pitch && n.sixteenths >= 4) {
            turned.push_back({n.pitch, n.sixteenths - 2});
            turned.push_back({StepAbove(n.pitch), 1});
            turned.push_back({n.pitch, 1});
            continue;
        }
        turned.push_back(n);
    }
    return turned;
}

// A tune as heard on its later statements, never twice alike. The hook: from
// the second time on its rests become pickups into the next bar; the second
// time its thirds are filled by passing steps in its first half; the third
// time, over the counter-melody, the long notes of its answer turn round their
// upper neighbour, and the fourth time all of them do. The lift: the second
// time its thirds are filled, the third time its long notes turn as well.
Line Varied(Section section, const Line& line, int statement, int bar, int next) {
    Line varied = line;
    if (section == SectionA && statement > 0 && !varied.back().pitch) varied.back().pitch = StepAbove(next);
    bool firstHalf = bar < 4;
    bool passing = section == SectionA ? statement == 1 && firstHalf : statement >= 1;
    bool turns = section == SectionA ? statement == 3 || (statement == 2 && !firstHalf) : statement >= 2;
    if (passing) varied = WithPassingTones(varied, next);
    if (turns) varied = WithTurns(varied);
    return varied;
}

// The velocity a phrase adds, easing the last two bars of the song down to the
// opening's level, so the loop comes back to bar 1 without a drop.
int LoudnessOf(int bar) {
    int loud = PhraseOf(bar).loudness, home = Form[0].loudness, fromEnd = Bars - bar;
    return fromEnd <= 2 ? home + (loud - home) * (fromEnd - 1) / 2 : loud;
}

void Melody(Writer& w, int bar) {
    const Phrase& phrase = PhraseOf(bar);
    int at = bar % PhraseBars, loud = LoudnessOf(bar);
    if (phrase.section == SectionBridge) {
        // The flute breathes: each four-bar half swells to its third bar and
        // falls away, the second half fuller than the first.
        const int swell[PhraseBars] = {-8, -2, 4, -6, -4, 2, 10, -4};
        Play(w, ChannelBridge, bar, Bridge[at], 108 + loud + swell[at], Breathing);
        return;
    }
    const Line& line = phrase.section == SectionA ? Hook[at] : Lift[at];
    const Line& following = at + 1 < PhraseBars ? (phrase.section == SectionA ? Hook[at + 1] : Lift[at + 1]) : Hook[0];
    Play(w, ChannelLead, bar, Varied(phrase.section, line, phrase.statement, at, following[0].pitch), 92 + loud);
    if (phrase.counter)
        Play(w, ChannelCounter, bar, phrase.section == SectionA ? Counter[at] : CounterLift[at], 80 + loud);
}

// The pad's four voices, low to high.
using Voicing = std::array<int, 4>;

// The chord with the least movement from `last`: a low voice on a chord tone
// between C3 and G3, for warmth under the band, and a close triad above it
// between G3 and F4, kept under the lead, which sings from G4 up.
Voicing Voiced(const Chord& chord, const Voicing& last) {
    Voicing best{}, v{};
    int bestMove = 1 << 20;
    for (v[0] = 48; v[0] <= 55; ++v[0]) {
        if (!InChord(chord, v[0])) continue;
        for (v[1] = 55; v[1] <= 62; ++v[1]) {
            if (!InChord(chord, v[1]) || v[1] - v[0] < 3) continue;
            for (int i = 2; i < 4; ++i)
                for (v[i] = v[i - 1] + 1; !InChord(chord, v[i]);) ++v[i];
            // The root in the low voice when it is as near as another tone.
            int move = 2 * (std::abs(v[0] - last[0]) + std::abs(v[1] - last[1]) + std::abs(v[2] - last[2]) +
                            std::abs(v[3] - last[3])) +
                       (v[0] % 12 != chord.root);
            if (v[3] <= 65 && move < bestMove) bestMove = move, best = v;
        }
    }
    return best;
}

// The pad's voicing of every bar. The chain runs twice, so the first bar moves
// smoothly out of the last one when the song loops.
std::vector<Voicing> PadVoicings() {
    std::vector<Voicing> voicings(Bars);
    Voicing last{52, 57, 60, 64};
    for (int pass = 0; pass < 2; ++pass)
        for (int bar = 0; bar < Bars; ++bar) last = voicings[bar] = Voiced(ChordOf(bar), last);
    return voicings;
}

void Pad(Writer& w, int bar, const Voicing& voicing) {
    // The top voice a little forward, the low one a little back; the strings
    // swell into the third bar of every four.
    const int voice[4] = {-2, 0, 0, 3}, swell[4] = {0, 2, 5, 1};
    for (int i = 0; i < 4; ++i)
        w.note(ChannelPad, uint32_t(bar) * Bar, Bar - 10, voicing[i], 66 + LoudnessOf(bar) + voice[i] + swell[bar % 4]);
}

// The chord's root between C2 and B2.
int BassRoot(const Chord& chord) { return 36 + chord.root; }

void Bass(Writer& w, int bar) {
    const Phrase& phrase = PhraseOf(bar);
    const Chord& chord = ChordOf(bar);
    const Chord& next = ChordOf((bar + 1) % Bars);
    int root = BassRoot(chord), fifth = root + 7, octave = root + 12, nextRoot = BassRoot(next);
    // The last note walks into the next chord from a step away.
    int approach = nextRoot == root ? fifth : nextRoot > root ? nextRoot - 1 : nextRoot + 2;
    int velocity = 110 + LoudnessOf(bar) / 2;
    uint32_t start = uint32_t(bar) * Bar;
    if (phrase.section == SectionBridge) {
        w.note(ChannelBass, start, 2 * Quarter + Eighth - 8, root, velocity);
        w.note(ChannelBass, start + 3 * Quarter, Quarter - 8, bar % 2 ? approach : fifth, velocity - 12);
        return;
    }
    const int driving[8] = {root, root, octave, root, fifth, root, octave, approach};
    const int bouncing[8] = {root, 0, octave, root, 0, fifth, root, approach};
    const int* pattern = phrase.section == SectionB ? driving : bouncing;
    // Each note holds through the rests after it, so the low end stays full.
    for (int i = 0; i < 8; ++i) {
        if (!pattern[i]) continue;
        int eighths = 1;
        while (i + eighths < 8 && !pattern[i + eighths]) ++eighths;
        w.note(ChannelBass, start + uint32_t(i) * Eighth, uint32_t(eighths) * Eighth - 8, pattern[i],
               velocity - (i % 2 ? 12 : 0));
    }
}

// Up and down the chord, sixteenths in B, a lazier eighth figure in A.
void Arpeggio(Writer& w, int bar) {
    const Phrase& phrase = PhraseOf(bar);
    if (!phrase.arpeggio) return;
    const Chord& chord = ChordOf(bar);
    bool fast = phrase.section == SectionB;
    int steps = fast ? 16 : 8;
    uint32_t step = fast ? Sixteenth : Eighth;
    int tones[5] = {NearestTone(chord, 64)};
    for (int k = 1; k < 5; ++k) {
        tones[k] = tones[k - 1] + 1;
        while (!InChord(chord, tones[k])) ++tones[k];
    }
    const int climb[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int i = 0; i < steps; ++i) {
        int pitch = tones[climb[i % 8]];
        w.note(ChannelArp, uint32_t(bar) * Bar + uint32_t(i) * step, step - 6, pitch,
               64 + LoudnessOf(bar) + (i % 4 == 0 ? 12 : 0));
    }
}

void Drums(Writer& w, int bar) {
    const Phrase& phrase = PhraseOf(bar);
    uint32_t start = uint32_t(bar) * Bar;
    int loud = LoudnessOf(bar);
    auto hit = [&](uint32_t at, int drum, int velocity) {
        w.note(ChannelDrums, start + at, Sixteenth, drum, velocity + loud);
    };
    bool phraseStart = bar % PhraseBars == 0;
    if (phraseStart && phrase.section != SectionBridge) hit(0, Crash, 96);
    if (phrase.section == SectionBridge) {
        // Quiet: a kick on the one, a side stick, the ride; the last two bars build a roll.
        hit(0, Kick, 100);
        hit(3 * Quarter, SideStick, 70);
        for (int q = 0; q < 4; ++q) hit(q * Quarter, Ride, 64);
        if (bar % PhraseBars >= 6) {
            int roll = bar % PhraseBars == 6 ? 8 : 16;
            for (int i = 0; i < roll; ++i) hit(uint32_t(i) * (Bar / roll), Snare, 56 + 3 * i * (16 / roll));
        }
        return;
    }
    bool fill = LastBarOfPhrase(bar);
    hit(0, Kick, 110);
    hit(2 * Quarter, Kick, 102);
    if (phrase.section == SectionB) hit(Quarter + Eighth + Sixteenth, Kick, 86);
    hit(3 * Quarter + Eighth, Kick, 88);
    hit(Quarter, Snare, 96);
    if (!fill) hit(3 * Quarter, Snare, 96);
    int hats = phrase.section == SectionB ? 16 : 8;
    for (int i = 0; i < hats; ++i) {
        uint32_t at = uint32_t(i) * (Bar / hats);
        if ((phraseStart && i == 0) || (fill && at >= 3 * Quarter)) continue;
        bool open = at == 3 * Quarter + Eighth && bar % 2 == 1;
        hit(at, open ? OpenHat : ClosedHat, (at % Quarter == 0 ? 74 : 56) - (hats == 16 && at % Eighth ? 10 : 0));
    }
    if (fill) {   // snare and toms down into the next phrase
        const int fillDrums[4] = {Snare, Snare, MidTom, LowTom};
        for (int i = 0; i < 4; ++i) hit(3 * Quarter + uint32_t(i) * Sixteenth, fillDrums[i], 80 + 8 * i);
    }
}

}   // namespace

Song MenuSong() {
    Writer w;
    Setup(w);
    std::vector<Voicing> voicings = PadVoicings();
    for (int bar = 0; bar < Bars; ++bar) {
        Melody(w, bar);
        Pad(w, bar, voicings[bar]);
        Bass(w, bar);
        Arpeggio(w, bar);
        Drums(w, bar);
    }
    // At one tick: tempo and set-up first, then note-offs before note-ons.
    auto rank = [](const SongEvent& e) {
        if (e.kind == SongTempo) return 0;
        int status = e.value & 0xf0;
        return status == 0x90 ? 3 : status == 0x80 ? 2 : 1;
    };
    std::stable_sort(w.song.events.begin(), w.song.events.end(), [&](const SongEvent& a, const SongEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : rank(a) < rank(b);
    });
    // The loop point: the first bar follows at once after it.
    w.song.events.push_back({w.song.lengthTicks, SongNoOp, 0});
    return w.song;
}
