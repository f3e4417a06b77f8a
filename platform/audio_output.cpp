#include "platform/audio_output.h"

#include "platform/fluid_synth.h"

AudioOutput* audioOutput = nullptr;

AudioOutput::AudioOutput() : Mixer(MakeFluidSynth) {}
