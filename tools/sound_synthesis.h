#pragma once
#include <cstdint>
#include <vector>

// A small synthesiser for the effects: tones with pitch glides and envelopes,
// mixed into a buffer of float samples at the effects' rate.
enum Waveform { WaveSine, WaveTriangle, WaveSquare, WaveSaw, WaveNoise };

struct Tone {
    float start = 0;                  // seconds into the sound
    float length = 0.1f;              // seconds
    float fromHz = 440, toHz = 440;   // an exponential glide over the length
    Waveform wave = WaveSine;
    float level = 1;
    float attack = 0.004f;                   // seconds to full level
    float decay = 0;                         // time constant of the fall after the attack; 0 holds
    float release = 0.01f;                   // fade at the end
    float fmRatio = 0, fmDepth = 0;          // a sine modulator for bells (depth in multiples of the pitch)
    float vibratoHz = 0, vibratoDepth = 0;   // pitch wobble, depth as a ratio
    float tone = 1;   // below 1 a low-pass filter keeps fewer harmonics (noise: sweeps with the glide)
};

void AddTone(std::vector<float>& mix, const Tone& tone);

// The mix as 16-bit samples: faded at both ends and followed by a little
// silence, brought to a common loudness (moved by `loudnessDb`) with peaks at
// most -3 dBFS.
std::vector<int16_t> Finished(std::vector<float> mix, float loudnessDb = 0);

float NoteHz(int midiNote);
