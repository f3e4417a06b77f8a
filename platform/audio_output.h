#pragma once
#include "mixing/mixer.h"

// The one sound output: the mixer with its music on FluidSynth, played by a
// General MIDI soundfont (platform/fluid_synth.h). A real device or a double
// renders it.
class AudioOutput : public Mixer {
public:
    AudioOutput();
    ~AudioOutput() override;

    // The stream a song plays on: the mixer's own on its synthesiser, or on
    // Windows, where the game has no synthesiser of its own, the system's MIDI
    // stream; null when there is none (then there is no music).
    MusicStream* openMusicStream(MidiCallback callback);
    void closeMusicStream(MusicStream* stream);

    // False when the output reaches no sound device: the effects are then not
    // made, and the music plays only on a system stream, which needs none.
    virtual bool playsSound() const { return true; }

private:
    std::unique_ptr<MusicStream> systemStream_;   // the system's stream while it is open
};

// The output the game plays on; null when there is none (then it is silent).
extern AudioOutput* audioOutput;
