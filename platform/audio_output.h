#pragma once
#include "mixing/mixer.h"

// The one sound output: the mixer with its music on FluidSynth, played by a
// General MIDI soundfont (platform/fluid_synth.h). A real device or a double
// renders it.
class AudioOutput : public Mixer {
public:
    AudioOutput();
};

// The output the game plays on; null when there is none (then it is silent).
extern AudioOutput* audioOutput;
