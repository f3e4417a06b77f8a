#pragma once
#include <memory>
#include <string>

#include "mixing/midi_stream.h"

// The soundfont the music is to be played with; empty (the default) looks for
// Debian's General MIDI soundfont at its usual paths. A chosen soundfont that
// cannot be loaded is named once on stderr, and the music stays off.
void ChooseSoundfont(const std::string& path);

// FluidSynth with the chosen soundfont, rendering at `sampleRate`; null when
// there is no soundfont or it cannot be loaded.
std::unique_ptr<MidiSynth> MakeFluidSynth(int sampleRate);
