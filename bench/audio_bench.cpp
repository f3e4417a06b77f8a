// What one second of sound costs to mix: the song through FluidSynth with all
// eleven effects struck at once, next to the effects alone. The counter
// "x_real_time" says how many seconds of sound one second of CPU time mixes;
// the output mixes OutputBufferFrames (1024) frames at a time, about 23 ms.
// And what loading the effects costs at start-up, each resampled to the output rate.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "doubles/headless_audio_output.h"

namespace {
void RenderOneSecond(benchmark::State& state, bool withMusic) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZORVEX_DATA_DIR);
    HeadlessAudioOutput output;
    audioOutput = &output;
    appFlags.soundOn = 1;
    appFlags.soundAvailable = LoadSoundEffects();
    if (!appFlags.soundAvailable || (withMusic && !StartMusic(MusicFileName))) {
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
}  // namespace
