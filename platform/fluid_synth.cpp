#include "platform/fluid_synth.h"

#include <fluidsynth.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/synth_complaints.h"

namespace {
// Debian's General MIDI soundfont: the one its alternatives point to (the
// player's choice among the installed ones), then the two packages by name.
constexpr const char* SoundfontPaths[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// A regular file that starts as a soundfont does ("RIFF", a size, "sfbk"): anything
// else would only make FluidSynth and its file library fill stderr with complaints.
bool LooksLikeSoundfont(const char* path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    char head[12] = {};
    std::ifstream file(path, std::ios::binary);
    return file.read(head, sizeof head) && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "sfbk", 4) == 0;
}

std::string chosenSoundfont;
bool chosenSoundfontFailed = false;

class FluidSynth : public MidiSynth {
public:
    explicit FluidSynth(int sampleRate) {
        settings_ = new_fluid_settings();
        if (!settings_) return;
        fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
        // The default chorus and reverb wash the song out; keep a little room only.
        fluid_settings_setint(settings_, "synth.chorus.active", 0);
        fluid_settings_setnum(settings_, "synth.reverb.room-size", 0.3);
        fluid_settings_setnum(settings_, "synth.reverb.level", 0.3);
        fluid_settings_setnum(settings_, "synth.gain", 0.5);
        synth_ = new_fluid_synth(settings_);
    }
    ~FluidSynth() override {
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }
    FluidSynth(const FluidSynth&) = delete;
    FluidSynth& operator=(const FluidSynth&) = delete;

    bool loadSoundfont(const char* path) {
        return synth_ && LooksLikeSoundfont(path) && fluid_synth_sfload(synth_, path, 1) != FLUID_FAILED;
    }

    bool loadChosenSoundfont() {
        if (chosenSoundfont.empty()) {
            for (const char* path : SoundfontPaths)
                if (loadSoundfont(path)) return true;
            return false;
        }
        if (loadSoundfont(chosenSoundfont.c_str())) return true;
        // Said once: the music is off for the whole run.
        if (!chosenSoundfontFailed)
            std::fprintf(stderr, "zorvex: cannot load the soundfont %s; playing without music\n",
                         chosenSoundfont.c_str());
        chosenSoundfontFailed = true;
        return false;
    }

    void shortMessage(uint32_t message) override {
        const int status = message & 0xFF, channel = status & 0x0F;
        const int first = message >> 8 & 0x7F, second = message >> 16 & 0x7F;
        switch (status & 0xF0) {
        case 0x80: fluid_synth_noteoff(synth_, channel, first); break;
        case 0x90: fluid_synth_noteon(synth_, channel, first, second); break;
        case 0xA0: fluid_synth_key_pressure(synth_, channel, first, second); break;
        case 0xB0: fluid_synth_cc(synth_, channel, first, second); break;
        case 0xC0: fluid_synth_program_change(synth_, channel, first); break;
        case 0xD0: fluid_synth_channel_pressure(synth_, channel, first); break;
        case 0xE0: fluid_synth_pitch_bend(synth_, channel, first | second << 7); break;
        default: break;   // system messages mean nothing to the song
        }
    }

    void silence() override { fluid_synth_all_sounds_off(synth_, -1); }

    void render(float* mix, int frames) override {
        rendered_.resize(static_cast<size_t>(frames) * 2);
        fluid_synth_write_float(synth_, frames, rendered_.data(), 0, 2, rendered_.data(), 1, 2);
        for (size_t i = 0; i < rendered_.size(); ++i) mix[i] += rendered_[i];
    }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    std::vector<float> rendered_;
};
}  // namespace

void ChooseSoundfont(const std::string& path) {
    chosenSoundfont = path;
    chosenSoundfontFailed = false;
}

std::unique_ptr<MidiSynth> MakeFluidSynth(int sampleRate) {
    RelaySynthComplaintsOnce();
    auto synth = std::make_unique<FluidSynth>(sampleRate);
    if (!synth->loadChosenSoundfont()) return nullptr;
    return synth;
}
