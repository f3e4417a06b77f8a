#include <cstdio>

#include "platform/fluid_synth.h"

// Windows plays the music on its own General MIDI synthesiser, through the
// system's MIDI stream: there is no soundfont to choose and no synthesiser of
// the game's own.
void ChooseSoundfont(const std::string& path) {
    if (!path.empty())
        std::fprintf(stderr, "zorvex: --soundfont is not used: Windows plays the music through its own synthesiser\n");
}

std::unique_ptr<MidiSynth> MakeFluidSynth(int) { return nullptr; }
