#pragma once
#include <memory>
#include <string>

#include "mixing/midi_stream.h"

// The soundfont the music is to be played with; empty (the default) looks for
// Debian's General MIDI soundfont at its usual paths. A chosen soundfont that
// cannot be loaded is named once on stderr, after `namedBy` (the settings
// file's "FILE:LINE" that named it; "" for the command line), and the music stays off.
void ChooseSoundfont(const std::string& path, const std::string& namedBy = "");

// FluidSynth with the chosen soundfont, rendering at `sampleRate`; null when
// there is no soundfont. The soundfont loads on a thread of its own: the synthesiser
// is ready once it and the instruments the stream prepared are in (a soundfont that
// fails to load leaves it silent, a chosen one named on stderr).
std::unique_ptr<MidiSynth> MakeFluidSynth(int sampleRate);

// Calls `beforeRead` (null: nothing) before each read from a soundfont file, on the
// thread reading; tests slow a load down with it.
void WatchSoundfontReads(void (*beforeRead)());
