#include <cstdio>

#include "platform/fluid_synth.h"
#include "platform/printable_text.h"

// Windows plays the music on its own General MIDI synthesiser, through the
// system's MIDI stream: there is no soundfont to choose and no synthesiser of
// the game's own.
void ChooseSoundfont(const std::string& path, const std::string& namedBy) {
    if (!path.empty())
        std::fprintf(stderr, "zorvex: %s%s is not used: Windows plays the music through its own synthesiser\n",
                     namedBy.empty() ? "" : QuotedForMessage(namedBy + ": ").c_str(),
                     namedBy.empty() ? "--soundfont" : "the soundfont");
}

std::unique_ptr<MidiSynth> MakeFluidSynth(int) { return nullptr; }
