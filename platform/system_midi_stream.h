#pragma once
#include <memory>

#include "mixing/midi_stream.h"

// The system's own MIDI stream on its General MIDI synthesiser (Windows:
// WinMM's stream on the MIDI mapper), opened paused; null where the system has
// none or no MIDI device answers. `callback` hears each finished buffer on the
// system's thread and may queue it again from there.
std::unique_ptr<MusicStream> OpenSystemMidiStream(MidiCallback callback);
