/*
 * Opens a song's stream on the mixer when sound is played, else on the system's MIDI stream, and
 * hands each back to its maker on closing.
 */
#include "platform/audio_output.h"

#include "platform/fluid_synth.h"
#include "platform/system_midi_stream.h"

AudioOutput* audioOutput = nullptr;

AudioOutput::AudioOutput() : Mixer(MakeFluidSynth) {}

AudioOutput::~AudioOutput() = default;

MusicStream* AudioOutput::openMusicStream(MidiCallback callback) {
    if (systemStream_) return nullptr;   // one stream at a time
    if (playsSound())
        if (MidiStream* own = openMidiStream(callback)) return own;
    systemStream_ = OpenSystemMidiStream(callback);
    return systemStream_.get();
}

void AudioOutput::closeMusicStream(MusicStream* stream) {
    // Only the system stream is owned here; other pointers go to the mixer.
    if (stream && stream == systemStream_.get())
        systemStream_.reset();
    else
        closeMidiStream(static_cast<MidiStream*>(stream));
}
