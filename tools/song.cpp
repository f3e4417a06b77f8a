#include "tools/song.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr uint32_t Quarter = 96, Eighth = Quarter / 2, Sixteenth = Quarter / 4, Bar = 4 * Quarter;
constexpr int Bars = 64;
constexpr uint32_t MicrosecondsPerQuarter = 60'000'000 / 128;

enum Channel { ChannelLead = 0, ChannelPad = 1, ChannelBass = 2, ChannelArp = 3, ChannelEcho = 4, ChannelDrums = 9 };
enum Drum { Kick = 36, Snare = 38, ClosedHat = 42, OpenHat = 46, Crash = 49 };

struct Chord {
    int root;       // pitch class, C = 0
    bool minor;
};
const Chord Am{9, true}, F{5, false}, C{0, false}, G{7, false}, E{4, false}, Dm{2, true};

// One chord a bar.
const Chord Progression[Bars] = {
    // intro
    Am, F, C, G, Am, F, C, G,
    // A
    Am, F, C, G, Am, F, G, E, Am, F, C, G, Am, F, G, E,
    // B: the lift towards C major
    F, G, C, Am, Dm, G, C, E, F, G, C, Am, Dm, G, C, E,
    // A again
    Am, F, C, G, Am, F, G, E, Am, F, C, G, Am, F, G, E,
    // bridge, falling back to the intro's A minor
    Dm, Dm, Am, Am, F, F, E, E,
};

enum Section { SectionIntro, SectionA, SectionB, SectionBridge };
Section SectionOf(int bar) {
    if (bar < 8) return SectionIntro;
    if (bar < 24 || (bar >= 40 && bar < 56)) return SectionA;
    if (bar < 40) return SectionB;
    return SectionBridge;
}

struct Note {
    int pitch;   // 0 is a rest
    int eighths;
};

// The A theme over Am F C G | Am F G E.
const std::vector<Note> ThemeA[8] = {
    {{76, 2}, {81, 2}, {79, 1}, {76, 1}, {72, 2}}, {{77, 3}, {76, 1}, {72, 2}, {69, 2}},
    {{72, 2}, {76, 2}, {79, 3}, {81, 1}},          {{79, 4}, {74, 2}, {71, 2}},
    {{76, 2}, {81, 2}, {83, 1}, {84, 1}, {83, 2}}, {{81, 3}, {77, 1}, {76, 2}, {72, 2}},
    {{74, 2}, {79, 2}, {77, 2}, {74, 2}},          {{76, 6}, {0, 2}},
};
// The bridge's slow tune over Dm Dm Am Am F F E E, leading back to A minor.
const std::vector<Note> ThemeBridge[8] = {
    {{74, 8}}, {{77, 4}, {76, 4}}, {{72, 8}}, {{69, 4}, {71, 4}},
    {{72, 8}}, {{74, 4}, {72, 4}}, {{71, 8}}, {{68, 4}, {71, 4}},
};
// The B theme over F G C Am | Dm G C E.
const std::vector<Note> ThemeB[8] = {
    {{81, 2}, {84, 2}, {81, 2}, {79, 2}}, {{79, 3}, {81, 1}, {79, 2}, {74, 2}},
    {{76, 2}, {79, 2}, {84, 3}, {83, 1}}, {{81, 6}, {0, 2}},
    {{77, 2}, {81, 2}, {86, 2}, {84, 2}}, {{83, 2}, {79, 2}, {74, 2}, {79, 2}},
    {{84, 3}, {83, 1}, {79, 2}, {76, 2}}, {{80, 4}, {83, 2}, {76, 2}},
};

struct Writer {
    Song song{Quarter, Bars * Bar, {}};
    void message(uint32_t tick, int status, int data1, int data2) {
        song.events.push_back({tick, SongShortMessage, uint32_t(status | data1 << 8 | data2 << 16)});
    }
    void note(int channel, uint32_t tick, uint32_t length, int pitch, int velocity) {
        message(tick, 0x90 | channel, pitch, velocity);
        message(tick + length, 0x80 | channel, pitch, 0);
    }
};

int ChordTone(const Chord& chord, int degree) {   // degree 0 root, 1 third, 2 fifth
    const int third = chord.minor ? 3 : 4;
    return chord.root + (degree == 0 ? 0 : degree == 1 ? third : 7);
}

// The chord tone of the given degree nearest to `around`.
int Voiced(const Chord& chord, int degree, int around) {
    int pc = ChordTone(chord, degree) % 12, best = 0;
    for (int p = 24; p < 100; ++p)
        if (p % 12 == pc && (best == 0 || std::abs(p - around) < std::abs(best - around))) best = p;
    return best;
}

void Setup(Writer& w) {
    w.song.events.push_back({0, SongTempo, MicrosecondsPerQuarter});
    struct Voice {
        int channel, program, volume, pan, reverb;
    };
    const Voice voices[] = {
        {ChannelLead, 80, 100, 64, 30},   // square lead
        {ChannelPad, 48, 56, 48, 50},    // strings
        {ChannelBass, 38, 100, 64, 10},  // synth bass
        {ChannelArp, 11, 86, 84, 40},    // vibraphone
        {ChannelEcho, 81, 64, 40, 60},   // saw lead: the octave below in the repeats, the bridge's own tune
        {ChannelDrums, 0, 114, 64, 20},
    };
    for (const Voice& v : voices) {
        w.message(0, 0xC0 | v.channel, v.program, 0);
        w.message(0, 0xB0 | v.channel, 7, v.volume);
        w.message(0, 0xB0 | v.channel, 10, v.pan);
        w.message(0, 0xB0 | v.channel, 91, v.reverb);
        w.message(0, 0xB0 | v.channel, 93, 0);
    }
}

void Play(Writer& w, int channel, int bar, const std::vector<Note>& notes, int transpose, int velocity) {
    uint32_t tick = uint32_t(bar) * Bar;
    for (const Note& n : notes) {
        uint32_t length = uint32_t(n.eighths) * Eighth;
        if (n.pitch) w.note(channel, tick, length - 8, n.pitch + transpose, velocity + (tick % Quarter == 0 ? 12 : 0));
        tick += length;
    }
}

void Lead(Writer& w, int bar) {
    Section s = SectionOf(bar);
    if (s == SectionBridge) {
        Play(w, ChannelEcho, bar, ThemeBridge[bar - 56], 0, 104);
        return;
    }
    const std::vector<Note>* theme = nullptr;
    if (s == SectionA) theme = &ThemeA[(bar - (bar < 24 ? 8 : 40)) % 8];
    if (s == SectionB) theme = &ThemeB[(bar - 24) % 8];
    if (!theme) return;
    Play(w, ChannelLead, bar, *theme, 0, 88);
    // The repeats grow thicker: the tune again an octave below.
    if (bar >= 32) Play(w, ChannelEcho, bar, *theme, -12, 64);
}

void Pad(Writer& w, int bar, int voicing[3]) {
    const Chord& chord = Progression[bar];
    for (int d = 0; d < 3; ++d) {
        voicing[d] = Voiced(chord, d, voicing[d]);
        w.note(ChannelPad, uint32_t(bar) * Bar, Bar - 12, voicing[d], SectionOf(bar) == SectionB ? 64 : 54);
    }
}

void Bass(Writer& w, int bar) {
    Section s = SectionOf(bar);
    if (s == SectionIntro && bar < 4) return;
    const Chord& chord = Progression[bar];
    int root = Voiced(chord, 0, 38), fifth = Voiced(chord, 2, root + 5);
    const int pattern[8] = {root, root, root + 12, root, fifth, root, root + 12, fifth};
    for (int i = 0; i < 8; ++i) {
        if (s == SectionBridge && i % 2) continue;
        w.note(ChannelBass, uint32_t(bar) * Bar + uint32_t(i) * Eighth, Eighth - 8, pattern[i], i % 4 == 0 ? 100 : 84);
    }
}

void Arpeggio(Writer& w, int bar) {
    const Chord& chord = Progression[bar];
    const int order[4] = {0, 1, 2, 1};
    for (int i = 0; i < 16; ++i) {
        int degree = order[i % 4], octave = (i / 4) % 2 ? 12 : 0;
        int pitch = Voiced(chord, degree, 69 + (degree * 4)) + octave;
        w.note(ChannelArp, uint32_t(bar) * Bar + uint32_t(i) * Sixteenth, Sixteenth - 4, pitch, i % 4 == 0 ? 70 : 54);
    }
}

void Drums(Writer& w, int bar) {
    Section s = SectionOf(bar);
    uint32_t start = uint32_t(bar) * Bar;
    auto hit = [&](uint32_t at, int drum, int velocity) { w.note(ChannelDrums, start + at, Sixteenth, drum, velocity); };
    bool sectionStart = bar == 8 || bar == 24 || bar == 40 || bar == 56;
    if (sectionStart) hit(0, Crash, 100);
    if (s == SectionBridge) {
        hit(0, Kick, 100);
        hit(2 * Quarter, Snare, 84);
        for (int q = 0; q < 4; ++q) hit(q * Quarter, ClosedHat, 56);
        if (bar == Bars - 1)   // a fill into the top of the song
            for (int i = 0; i < 4; ++i) hit(3 * Quarter + uint32_t(i) * Sixteenth, Snare, 70 + 8 * i);
        return;
    }
    hit(0, Kick, 108);
    hit(2 * Quarter, Kick, 100);
    if (s == SectionB) hit(2 * Quarter + Eighth, Kick, 84);
    if (bar >= 4 || s != SectionIntro) {
        hit(Quarter, Snare, 96);
        hit(3 * Quarter, Snare, 96);
    }
    for (int e = 0; e < 8; ++e) {
        bool open = e == 7 && bar % 2 == 1;
        if (!(sectionStart && e == 0)) hit(uint32_t(e) * Eighth, open ? OpenHat : ClosedHat, e % 2 ? 58 : 72);
    }
}

}  // namespace

Song MenuSong() {
    Writer w;
    Setup(w);
    int voicing[3] = {57, 60, 64};
    for (int bar = 0; bar < Bars; ++bar) {
        Lead(w, bar);
        Pad(w, bar, voicing);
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
