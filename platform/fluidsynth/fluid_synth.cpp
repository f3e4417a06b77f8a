#include "platform/fluid_synth.h"

#include <fluidsynth.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/fluidsynth/synth_complaints.h"
#include "platform/printable_text.h"
#include "platform/program_name.h"

namespace {
// Debian's General MIDI soundfont: the one its alternatives point to (the
// player's choice among the installed ones), then the two packages by name.
constexpr const char* SoundfontPaths[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// The song's channels, then channels no message ever reaches, each holding one
// instrument the song plays so its samples stay loaded however the song's own
// channels change program.
constexpr int SongChannels = 16;
constexpr int SynthChannels = 64;
constexpr int PercussionChannel = 9;
constexpr int PercussionBank = 128;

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
std::string chosenSoundfontNamedBy;   // "FILE:LINE: " or ""
std::atomic<bool> chosenSoundfontFailed{false};
void (*beforeSoundfontRead)() = nullptr;

void SayChosenSoundfontFailed() {
    // Said once: the music is off for the whole run.
    if (!chosenSoundfontFailed.exchange(true))
        std::fprintf(stderr, "%s: %scannot load the soundfont %s; playing without music\n", programName,
                     chosenSoundfontNamedBy.c_str(), QuotedForMessage(chosenSoundfont).c_str());
}

// FluidSynth loads soundfonts with OpenMP, which by default starts a thread per
// core that spins while it waits: seconds of CPU on a big machine, and no start
// at all under a tight address-space limit. One thread loads as fast from one
// disk. The setting belongs to the calling thread, so every thread that loads
// instruments makes it; looked up at run time, as only FluidSynth brings OpenMP in.
// The browser's FluidSynth is built without OpenMP (and a lookup there would abort).
void LoadOnThisThreadOnly() {
#ifndef __EMSCRIPTEN__
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
#endif
}

#ifdef __EMSCRIPTEN__
// A page on any static host has no threads (they need isolation headers), and
// it fetches its soundfont while the menu shows. The loader's work, a small
// soundfont's, is done between frames at the first look after it has arrived.
constexpr const char* PageSoundfont = SoundfontPaths[1];   // TimGM6mb, where the page puts it
class ArrivalLoader {
public:
    template <typename Work>
    explicit ArrivalLoader(Work work) : work_(std::move(work)) {
        poll();
    }
    void poll() {
        if (!work_ || !LooksLikeSoundfont(PageSoundfont)) return;
        const std::function<void()> work = std::move(work_);
        work_ = nullptr;
        work();
    }
    void join() {}

private:
    std::function<void()> work_;
};
using SoundfontLoader = ArrivalLoader;
#else
using SoundfontLoader = std::thread;
#endif

// The soundfont's file, read through plain stdio so that a load in progress can be
// given up (the game closing while a big soundfont loads) and tests can slow it down.
struct SoundfontFile {
    FILE* file;
    const std::atomic<bool>* givenUp;
};
thread_local const std::atomic<bool>* loadGivenUp = nullptr;

void* OpenSoundfont(const char* path) {
    FILE* file = std::fopen(path, "rb");
    return file ? new SoundfontFile{file, loadGivenUp} : nullptr;
}
int ReadSoundfont(void* into, fluid_long_long_t count, void* handle) {
    auto* sf = static_cast<SoundfontFile*>(handle);
    if (beforeSoundfontRead) beforeSoundfontRead();
    if (sf->givenUp && sf->givenUp->load()) return FLUID_FAILED;
    return std::fread(into, static_cast<size_t>(count), 1, sf->file) == 1 ? FLUID_OK : FLUID_FAILED;
}
int SeekSoundfont(void* handle, fluid_long_long_t offset, int origin) {
    return fseeko(static_cast<SoundfontFile*>(handle)->file, offset, origin) == 0 ? FLUID_OK : FLUID_FAILED;
}
fluid_long_long_t TellSoundfont(void* handle) { return ftello(static_cast<SoundfontFile*>(handle)->file); }
int CloseSoundfont(void* handle) {
    auto* sf = static_cast<SoundfontFile*>(handle);
    const int result = std::fclose(sf->file) == 0 ? FLUID_OK : FLUID_FAILED;
    delete sf;
    return result;
}

// FluidSynth, made and given its soundfont on a thread of its own, so the game
// starts while a big soundfont loads. Only the samples of the instruments the
// song selects are read, on that thread too; until they are in, the synthesiser
// is not ready and the stream waits, so the song starts from its beginning.
class FluidSynth : public MidiSynth {
public:
    FluidSynth(int sampleRate, std::vector<std::string> candidates)
        : loader_([this, sampleRate, candidates = std::move(candidates)] { load(sampleRate, candidates); }) {}
    ~FluidSynth() override {
        givenUp_ = true;
        loader_.join();
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }
    FluidSynth(const FluidSynth&) = delete;
    FluidSynth& operator=(const FluidSynth&) = delete;

    bool ready() const override {
#ifdef __EMSCRIPTEN__
        loader_.poll();
#endif
        return ready_.load(std::memory_order_acquire);
    }

    void prepare(const std::vector<uint32_t>& instrumentMessages) override {
        {
            std::lock_guard<std::mutex> guard(pendingLock_);
            if (!loaded_) {
                pending_.insert(pending_.end(), instrumentMessages.begin(), instrumentMessages.end());
                return;
            }
        }
        if (!ready()) return;   // the soundfont would not load
        LoadOnThisThreadOnly();
        holdInstruments(instrumentMessages);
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

    void silence() override {
        if (ready()) fluid_synth_all_sounds_off(synth_, -1);
    }

    void render(float* mix, int frames) override {
        rendered_.resize(static_cast<size_t>(frames) * 2);
        fluid_synth_write_float(synth_, frames, rendered_.data(), 0, 2, rendered_.data(), 1, 2);
        for (size_t i = 0; i < rendered_.size(); ++i) mix[i] += rendered_[i];
    }

private:
    void load(int sampleRate, const std::vector<std::string>& candidates) {
        LoadOnThisThreadOnly();
        loadGivenUp = &givenUp_;
        const bool loaded = makeSynth(sampleRate) && loadSoundfont(candidates);
        std::vector<uint32_t> programs;
        for (;;) {
            {
                std::lock_guard<std::mutex> guard(pendingLock_);
                if (pending_.empty()) {
                    // From here on prepare() selects instruments itself.
                    loaded_ = true;
                    ready_.store(loaded, std::memory_order_release);
                    return;
                }
                programs.swap(pending_);
                pending_.clear();
            }
            if (loaded) holdInstruments(programs);
        }
    }

    bool makeSynth(int sampleRate) {
        settings_ = new_fluid_settings();
        if (!settings_) return false;
        fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
        fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_, "synth.midi-channels", SynthChannels);
        // The default chorus and reverb wash the song out; keep a little room only.
        fluid_settings_setint(settings_, "synth.chorus.active", 0);
        fluid_settings_setnum(settings_, "synth.reverb.room-size", 0.3);
        fluid_settings_setnum(settings_, "synth.reverb.level", 0.3);
        fluid_settings_setnum(settings_, "synth.gain", 0.5);
        synth_ = new_fluid_synth(settings_);
        if (!synth_) return false;
        fluid_sfloader_t* loader = new_fluid_defsfloader(settings_);
        if (!loader) return false;
        fluid_sfloader_set_callbacks(loader, OpenSoundfont, ReadSoundfont, SeekSoundfont, TellSoundfont,
                                     CloseSoundfont);
        fluid_synth_add_sfloader(synth_, loader);
        return true;
    }

    bool loadSoundfont(const std::vector<std::string>& candidates) {
        for (const std::string& path : candidates) {
            if (givenUp_) return false;
            // No channel is given an instrument yet: each would read the piano's samples.
            soundfont_ = fluid_synth_sfload(synth_, path.c_str(), 0);
            if (soundfont_ != FLUID_FAILED) return true;
        }
        if (!chosenSoundfont.empty() && !givenUp_) SayChosenSoundfontFailed();
        return false;
    }

    // Holds each instrument the messages choose, and the one a channel starts on
    // where it sounds a note before choosing, on a channel of its own, so its samples
    // are read now and the song's program changes find them in memory. Channels start
    // with no instrument, so only what the song sounds is ever read.
    void holdInstruments(const std::vector<uint32_t>& messages) {
        bool chosen[SongChannels] = {}, startsOnDefault[SongChannels] = {};
        for (uint32_t message : messages) {
            const int kind = message & 0xF0, channel = message & 0x0F, first = message >> 8 & 0x7F;
            if (kind == 0xB0 && first == 0) bank_[channel] = message >> 16 & 0x7F;
            if (kind == 0x90 && !chosen[channel] && !startsOnDefault[channel]) {
                startsOnDefault[channel] = true;
                hold(DefaultBank(channel), 0);
                fluid_synth_program_select(synth_, channel, soundfont_, DefaultBank(channel), 0);
            }
            if (kind == 0xC0) {
                chosen[channel] = true;
                hold(channel == PercussionChannel ? PercussionBank : bank_[channel], first);
            }
        }
    }

    void hold(int bank, int program) {
        const std::pair<int, int> instrument{bank, program};
        if (held_.count(instrument) || SongChannels + static_cast<int>(held_.size()) == SynthChannels) return;
        const int holder = SongChannels + static_cast<int>(held_.size());
        held_[instrument] = holder;
        fluid_synth_program_select(synth_, holder, soundfont_, bank, program);
    }

    static int DefaultBank(int channel) { return channel == PercussionChannel ? PercussionBank : 0; }

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    int soundfont_ = FLUID_FAILED;
    std::vector<float> rendered_;
    std::atomic<bool> givenUp_{false};
    std::atomic<bool> ready_{false};
    std::mutex pendingLock_;
    bool loaded_ = false;             // the loader is done; under pendingLock_
    std::vector<uint32_t> pending_;   // instrument messages for the loader; under pendingLock_
    int bank_[SongChannels] = {};
    std::map<std::pair<int, int>, int> held_;   // bank and program: the channel holding it
    // Last, so it starts with everything above in place; ready() asks the browser's whether its soundfont came.
    mutable SoundfontLoader loader_;
};
}   // namespace

void ChooseSoundfont(const std::string& path, const std::string& namedBy) {
    chosenSoundfont = path;
    chosenSoundfontNamedBy = namedBy.empty() ? "" : QuotedForMessage(namedBy) + ": ";
    chosenSoundfontFailed = false;
}

void WatchSoundfontReads(void (*beforeRead)()) { beforeSoundfontRead = beforeRead; }

std::unique_ptr<MidiSynth> MakeFluidSynth(int sampleRate) {
    RelaySynthComplaintsOnce();
    std::vector<std::string> candidates;
    if (chosenSoundfont.empty()) {
#ifdef __EMSCRIPTEN__
        candidates.emplace_back(PageSoundfont);   // still on its way, maybe
#else
        for (const char* path : SoundfontPaths)
            if (LooksLikeSoundfont(path)) candidates.emplace_back(path);
#endif
    } else if (LooksLikeSoundfont(chosenSoundfont.c_str())) {
        candidates.push_back(chosenSoundfont);
    } else {
        SayChosenSoundfontFailed();
    }
    if (candidates.empty()) return nullptr;
    return std::make_unique<FluidSynth>(sampleRate, std::move(candidates));
}
