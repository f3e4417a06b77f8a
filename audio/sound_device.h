#pragma once
#include <cstdint>

#include "audio/wave_file.h"
#include "mixing/mixer.h"

class AudioOutput;

// The sound-effect output: up to MaxSoundBuffers buffers in slots numbered
// from 1 in creation order, each holding one voice of the audio output.
// A sound thus has two names below the game's effect: its slot, which is all
// the game holds (a number it can keep, test and pass on, bounded and released
// in order here), and the voice, the mixer's own handle, which never leaves
// this device and the output that made it.
class SoundDevice {
public:
    static constexpr int MaxSoundBuffers = 100;

    // Works on `output`; not ready when there is none.
    explicit SoundDevice(AudioOutput* output);
    // Releases the buffers of slots 1 to bufferCount in slot order.
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // False without an output that plays sound (no sound device: the music may still play elsewhere).
    bool isReady() const;
    int bufferCount() const { return bufferCount_; }

    // A new buffer sized and shaped for `wave`: its slot, or 0.
    int createBuffer(const WaveFile& wave);
    // Copies the samples of `wave` into the buffer of `slot`.
    bool fillBuffer(const WaveFile& wave, int slot);
    // Plays the buffer of `slot` once from its start.
    bool play(int slot);
    // Pans the buffer of `slot`, in hundredths of a decibel (negative: to the left).
    bool setPan(int slot, int pan);

private:
    struct Slot {
        Mixer::Voice* voice = nullptr;
        uint32_t size = 0;
    };
    bool holds(int slot) const { return slot >= 1 && slot <= bufferCount_; }

    AudioOutput* output_;
    int bufferCount_ = 0;
    Slot slots_[MaxSoundBuffers + 1];   // slot 0 is never used
};
