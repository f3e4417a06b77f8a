/*
 * Composes the eleven effects of the game from layered tones. Each recipe starts with an empty
 * mix, lets AddTone sum its voices into it at their start times, and returns the result; Bell,
 * Brass and Snare are instruments that recipes share. SoundEffects runs the recipes in a fixed
 * order and hands each mix to Finished, which evens out the loudness and converts it to samples. A
 * level inside a recipe therefore sets the balance between voices, not how loud the effect ends
 * up.
 */
#include "tools/sound_effects.h"

#include <algorithm>

#include "tools/sound_synthesis.h"

namespace {

using Mix = std::vector<float>;

Mix BallBounce() {
    Mix m;
    AddTone(m, {.length = 0.07f, .fromHz = 520, .toHz = 260, .attack = 0.002f, .decay = 0.025f, .release = 0.01f});
    AddTone(m, {.length = 0.05f,
                .fromHz = 1040,
                .toHz = 520,
                .wave = WaveTriangle,
                .level = 0.2f,
                .attack = 0.001f,
                .decay = 0.012f});
    return m;
}

// A bell: `brightness` is the depth of its metallic overtones.
Mix Bell(Mix m, float start, int note, float level, float length, float brightness = 1.6f) {
    // The modulator runs at 3.5 times the pitch, so the partials miss the harmonic series: for
    // note 79, 784 Hz, the first pair lies at 1960 and 3528 Hz. Bell works on its own copy of the
    // mix, so a caller has to store the returned one.
    AddTone(m, {.start = start,
                .length = length,
                .fromHz = NoteHz(note),
                .toHz = NoteHz(note),
                .level = level,
                .attack = 0.003f,
                .decay = length / 3,
                .release = 0.03f,
                .fmRatio = 3.5f,
                .fmDepth = brightness});
    AddTone(m, {.start = start,
                .length = length,
                .fromHz = NoteHz(note + 12),
                .toHz = NoteHz(note + 12),
                .level = level * 0.25f,
                .attack = 0.002f,
                .decay = length / 6});
    return m;
}

Mix TrailClosed() {
    Mix m;
    m = Bell(m, 0.00f, 79, 0.6f, 0.22f);
    m = Bell(m, 0.07f, 83, 0.6f, 0.24f);
    m = Bell(m, 0.14f, 86, 0.7f, 0.24f);
    // The noise swells for 0.1 s under the notes; at tone 0.3 its filter sweeps from 640 to 2560
    // Hz, 0.8 times the glide.
    AddTone(m, {.length = 0.3f,
                .fromHz = 800,
                .toHz = 3200,
                .wave = WaveNoise,
                .level = 0.08f,
                .attack = 0.1f,
                .decay = 0.08f,
                .tone = 0.3f});
    return m;
}

// A dull buzz, low in pitch but rich in the harmonics small speakers can play.
Mix ArrowBlocked() {
    Mix m;
    // The two voices sit 12 Hz apart at the start and 10 at the end, and that beating roughens the
    // buzz. With no decay, both hold their level until the last 0.05 s.
    AddTone(m, {.length = 0.13f,
                .fromHz = 200,
                .toHz = 180,
                .wave = WaveSquare,
                .attack = 0.004f,
                .release = 0.05f,
                .tone = 0.6f});
    AddTone(m, {.length = 0.13f,
                .fromHz = 212,
                .toHz = 190,
                .wave = WaveSaw,
                .level = 0.7f,
                .attack = 0.004f,
                .release = 0.05f,
                .tone = 0.55f});
    return m;
}

Mix BallOnTrail() {
    Mix m;
    // A crash falling in pitch, its body in the middle of the band rather than a rumble.
    AddTone(m, {.length = 0.42f,
                .fromHz = 3600,
                .toHz = 500,
                .wave = WaveNoise,
                .attack = 0.002f,
                .decay = 0.12f,
                .release = 0.08f,
                .tone = 0.5f});
    AddTone(m, {.length = 0.35f,
                .fromHz = 440,
                .toHz = 180,
                .wave = WaveTriangle,
                .level = 0.6f,
                .attack = 0.002f,
                .decay = 0.1f,
                .release = 0.08f});
    return m;
}

Mix BallMeetsArrow() {
    Mix m;
    // Vibrato at 55 Hz is too fast to follow as a wobble and is heard as roughness: around 2200 Hz
    // the pitch swings between 1650 and 2750.
    AddTone(m, {.length = 0.26f,
                .fromHz = 2200,
                .toHz = 160,
                .wave = WaveSaw,
                .attack = 0.002f,
                .decay = 0.12f,
                .release = 0.03f,
                .vibratoHz = 55,
                .vibratoDepth = 0.25f,
                .tone = 0.5f});
    AddTone(m, {.length = 0.2f,
                .fromHz = 1100,
                .toHz = 90,
                .wave = WaveSquare,
                .level = 0.4f,
                .attack = 0.002f,
                .decay = 0.08f,
                .tone = 0.4f});
    return m;
}

// A wet squelch: a low, wobbling body, and on top of it a gurgling slurp and a
// spray of noise in the 1-4 kHz band, so it carries over the bounces.
Mix BugMeetsArrow() {
    Mix m;
    // Modulating at half the pitch adds partials between the harmonics and below the note, 160 Hz
    // under 320. The 24 Hz vibrato fits about six wobbles into the sound.
    AddTone(m, {.length = 0.26f,
                .fromHz = 320,
                .toHz = 80,
                .level = 0.7f,
                .attack = 0.01f,
                .decay = 0.12f,
                .release = 0.04f,
                .fmRatio = 0.5f,
                .fmDepth = 2.5f,
                .vibratoHz = 24,
                .vibratoDepth = 0.3f});
    AddTone(m, {.length = 0.22f,
                .fromHz = 2800,
                .toHz = 1100,
                .wave = WaveTriangle,
                .level = 0.55f,
                .attack = 0.006f,
                .decay = 0.08f,
                .release = 0.04f,
                .vibratoHz = 38,
                .vibratoDepth = 0.18f});
    // At tone 0.5 the noise filter follows the glide exactly, so its cutoff sweeps from 4200 down
    // to 1400 Hz.
    AddTone(m, {.start = 0.01f,
                .length = 0.18f,
                .fromHz = 4200,
                .toHz = 1400,
                .wave = WaveNoise,
                .level = 0.45f,
                .attack = 0.004f,
                .decay = 0.05f,
                .release = 0.03f,
                .tone = 0.5f});
    return m;
}

// Two quick blips, the second released well before the file ends.
Mix Interrupt() {
    Mix m;
    for (float start : {0.0f, 0.08f}) {
        AddTone(m, {.start = start,
                    .length = 0.05f,
                    .fromHz = 988,
                    .toHz = 988,
                    .wave = WaveTriangle,
                    .attack = 0.002f,
                    .decay = 0.025f,
                    .release = 0.02f});
        AddTone(m, {.start = start,
                    .length = 0.05f,
                    .fromHz = 1976,
                    .toHz = 1976,
                    .level = 0.3f,
                    .attack = 0.002f,
                    .decay = 0.015f,
                    .release = 0.02f});
    }
    // Level 0 adds no sound, but AddTone still lengthens the mix, here to 0.16 s. The fade out in
    // Finished covers the last 0.02 s and so falls after the second blip.
    AddTone(m, {.start = 0.13f, .length = 0.03f, .level = 0});   // room for the second blip to die away
    return m;
}

// Two mellow bell notes, soft at the start: rising for a choice, falling back to the menu.
Mix Chime(int first, int second) {
    Mix m;
    // Depth 0.7 in place of Bell's default 1.6 gives weaker overtones; the second note enters
    // while the first still rings.
    m = Bell(m, 0.0f, first, 0.6f, 0.2f, 0.7f);
    m = Bell(m, 0.06f, second, 0.5f, 0.22f, 0.7f);
    return m;
}

Mix MenuChoice() { return Chime(79, 86); }

Mix BackToMenu() { return Chime(86, 79); }

// A brassy note: saw and square through a filter that opens with the attack.
void Brass(Mix& m, float start, float length, int note, float level) {
    // Long notes release over a good part of their length instead of stopping.
    float release = std::max(0.06f, length * 0.4f);
    // No decay, so the note holds until its release: a 0.14 s note fades over 0.06 s, where the
    // floor applies, and a 1.2 s note over 0.48 s.
    AddTone(m, {.start = start,
                .length = length,
                .fromHz = NoteHz(note),
                .toHz = NoteHz(note),
                .wave = WaveSaw,
                .level = level,
                .attack = 0.02f,
                .release = release,
                .vibratoHz = 5.5f,
                .vibratoDepth = 0.004f,
                .tone = 0.25f});
    AddTone(m, {.start = start,
                .length = length,
                .fromHz = NoteHz(note - 12),
                .toHz = NoteHz(note - 12),
                .wave = WaveSquare,
                .level = level * 0.35f,
                .attack = 0.02f,
                .release = release,
                .tone = 0.15f});
}

void Snare(Mix& m, float start, float level) {
    AddTone(m, {.start = start,
                .length = 0.14f,
                .fromHz = 3000,
                .toHz = 1500,
                .wave = WaveNoise,
                .level = level,
                .attack = 0.001f,
                .decay = 0.04f,
                .tone = 0.7f});
    AddTone(m, {.start = start,
                .length = 0.08f,
                .fromHz = 220,
                .toHz = 160,
                .wave = WaveTriangle,
                .level = level * 0.6f,
                .attack = 0.001f,
                .decay = 0.03f});
}

Mix LevelComplete() {
    Mix m;
    const int notes[] = {72, 76, 79};
    // Steps of 0.15 s against notes of 0.14 s leave a short gap between them; the third ends at
    // 0.44 s, just before the chord at 0.45.
    for (int i = 0; i < 3; ++i) {
        Brass(m, 0.15f * float(i), 0.14f, notes[i], 0.5f);
        Snare(m, 0.15f * float(i), 0.25f);
    }
    // The last chord swells, then dies away inside the file, cymbal and all.
    Brass(m, 0.45f, 1.2f, 84, 0.5f);
    // Two lower chord notes, quieter than the top one. The sum may pass 1, since the mix is float
    // and Finished scales it before converting.
    Brass(m, 0.45f, 1.2f, 79, 0.3f);
    Brass(m, 0.45f, 1.2f, 76, 0.3f);
    Snare(m, 0.45f, 0.5f);
    AddTone(m, {.start = 0.45f,
                .length = 0.9f,
                .fromHz = 6000,
                .toHz = 5000,
                .wave = WaveNoise,
                .level = 0.12f,
                .attack = 0.002f,
                .decay = 0.2f,
                .release = 0.3f,
                .tone = 0.9f});   // a cymbal
    return m;
}

Mix GameOver() {
    Mix m;
    const int notes[] = {67, 63, 60, 55};
    for (int i = 0; i < 4; ++i) {
        // Three notes of 0.4 s on a grid of 0.42 s, then a longer one from 1.26 to 2.21 s that
        // sags to 0.94 of its pitch, about a semitone, with triple the vibrato depth.
        float start = 0.42f * float(i), length = i == 3 ? 0.95f : 0.4f;
        AddTone(m, {.start = start,
                    .length = length,
                    .fromHz = NoteHz(notes[i]),
                    .toHz = NoteHz(notes[i]) * (i == 3 ? 0.94f : 1),
                    .wave = WaveTriangle,
                    .attack = 0.02f,
                    .decay = i == 3 ? 0.5f : 0.3f,
                    .release = 0.1f,
                    .vibratoHz = 5,
                    .vibratoDepth = i == 3 ? 0.012f : 0.004f});
        // The octave below keeps its pitch even on the last note, so the sagging voice drifts away
        // from it.
        AddTone(m, {.start = start,
                    .length = length,
                    .fromHz = NoteHz(notes[i] - 12),
                    .toHz = NoteHz(notes[i] - 12),
                    .level = 0.5f,
                    .attack = 0.02f,
                    .decay = 0.4f,
                    .release = 0.1f});
    }
    return m;
}

}   // namespace

// The position in the list is the effect's index in the result, so the order here has to match the
// one the header gives, and the list has to hold EffectCount entries.
std::vector<std::vector<int16_t>> SoundEffects() {
    std::vector<std::vector<int16_t>> effects;
    // The pointer itself tells which recipe is running; only BallBounce gets -6 dB, about half the
    // target level, 0.063 instead of 0.126.
    for (Mix (*make)() : {BallBounce, TrailClosed, ArrowBlocked, BallOnTrail, BallMeetsArrow, BugMeetsArrow, Interrupt,
                          MenuChoice, BackToMenu, LevelComplete, GameOver})
        // The bounce comes about once a second: it sits well under the rare sounds.
        effects.push_back(Finished(make(), make == BallBounce ? -6.0f : 0.0f));
    return effects;
}
