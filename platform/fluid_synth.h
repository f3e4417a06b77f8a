#pragma once
#include <memory>

#include "platform/midi_stream.h"

// FluidSynth with the General MIDI soundfont at its Debian path, rendering at
// `sampleRate`; null when no soundfont is installed or it cannot be loaded.
std::unique_ptr<MidiSynth> MakeFluidSynth(int sampleRate);
