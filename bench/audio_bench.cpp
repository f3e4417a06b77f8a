// What one second of sound costs to mix: the song through FluidSynth with all
// eleven effects struck at once, next to the effects alone. The counter
// "x_real_time" says how many seconds of sound one second of CPU time mixes;
// the output mixes OutputBufferFrames (1024) frames at a time, about 23 ms.
// And what loading the effects costs at start-up, each resampled to the output rate,
// and what loading each Debian soundfont costs until the song can play (on the
// loader thread, so wall-clock time; skipped for a soundfont not installed).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "build_paths.h"
#include "core/game_state.h"
#include "doubles/headless_audio_output.h"
#include "platform/fluid_synth.h"

namespace {
bool WaitForTheSoundfont(HeadlessAudioOutput& output) {
    for (int poll = 0; poll < 30000 && !output.musicReady(); ++poll)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    return output.musicReady();
}

void RenderOneSecond(benchmark::State& state, bool withMusic) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZORVEX_DATA_DIR);
    HeadlessAudioOutput output;
    audioOutput = &output;
    appFlags.soundOn = 1;
    appFlags.soundAvailable = LoadSoundEffects();
    if (!appFlags.soundAvailable || (withMusic && (!StartMusic(MusicFileName) || !WaitForTheSoundfont(output)))) {
        state.SkipWithError("the generated effects, the song or the soundfont are missing");
    } else {
        std::vector<int16_t> buffer(OutputBufferFrames * 2);
        for (auto _ : state) {
            for (int effect = 0; effect < SoundEffectCount; ++effect)
                PlaySoundEffect(static_cast<SoundEffect>(effect), effect * 4);
            for (int frames = 0; frames < OutputRate; frames += OutputBufferFrames) {
                output.render(buffer.data(), std::min(OutputBufferFrames, OutputRate - frames));
                benchmark::DoNotOptimize(buffer.data());
            }
        }
        state.counters["x_real_time"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
    StopMusic();
    DestroySoundDevice();
    audioOutput = nullptr;
    std::filesystem::current_path(previous);
}

void BM_OneSecondOfSongAndAllEffects(benchmark::State& state) { RenderOneSecond(state, true); }
BENCHMARK(BM_OneSecondOfSongAndAllEffects)->Unit(benchmark::kMillisecond);

void BM_OneSecondOfAllEffects(benchmark::State& state) { RenderOneSecond(state, false); }
BENCHMARK(BM_OneSecondOfAllEffects)->Unit(benchmark::kMillisecond);

void BM_LoadAllEffects(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZORVEX_DATA_DIR);
    HeadlessAudioOutput output;
    audioOutput = &output;
    for (auto _ : state) {
        if (!LoadSoundEffects()) {
            state.SkipWithError("the generated effects are missing");
            break;
        }
        DestroySoundDevice();
    }
    audioOutput = nullptr;
    std::filesystem::current_path(previous);
}
BENCHMARK(BM_LoadAllEffects)->Unit(benchmark::kMillisecond);

// From the song's start to the moment its instruments are in and it sounds.
void LoadSoundfont(benchmark::State& state, const char* path) {
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("this soundfont is not installed");
        return;
    }
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZORVEX_DATA_DIR);
    ChooseSoundfont(path);
    for (auto _ : state) {
        HeadlessAudioOutput output;
        audioOutput = &output;
        const bool loaded = StartMusic(MusicFileName) && WaitForTheSoundfont(output);
        StopMusic();
        audioOutput = nullptr;
        if (!loaded) {
            state.SkipWithError("the song or the soundfont did not load");
            break;
        }
    }
    ChooseSoundfont("");
    std::filesystem::current_path(previous);
}
void BM_LoadSoundfontTimGM6mb(benchmark::State& state) { LoadSoundfont(state, "/usr/share/sounds/sf2/TimGM6mb.sf2"); }
BENCHMARK(BM_LoadSoundfontTimGM6mb)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_LoadSoundfontFluidR3(benchmark::State& state) { LoadSoundfont(state, "/usr/share/sounds/sf2/FluidR3_GM.sf2"); }
BENCHMARK(BM_LoadSoundfontFluidR3)->Unit(benchmark::kMillisecond)->UseRealTime();
}   // namespace
