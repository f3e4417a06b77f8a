#include "platform/system_midi_stream.h"

// Linux has no MIDI stream of its own: the music plays on FluidSynth in the mixer.
std::unique_ptr<MusicStream> OpenSystemMidiStream(MidiCallback) { return nullptr; }
