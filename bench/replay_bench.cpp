// A replay script read and put on the replay window's queue, as zorvex-replay
// and --play do before the first frame: the time grows with the lines, not
// with their square, however out of order they are written.
#include <benchmark/benchmark.h>

#include <string>

#include "app/replay_script.h"
#include "app/replay_window.h"

namespace {

// `lines` key events written backwards, two to a frame, with a print every
// tenth frame: the worst order for a queue kept sorted one insertion at a time.
std::string BackwardsScript(int lines) {
    std::string text;
    for (int frame = lines / 2; frame >= 1; --frame) {
        text += std::to_string(frame) + " down Other\n" + std::to_string(frame) + " up Other\n";
        if (frame % 10 == 0) text += std::to_string(frame) + " print\n";
    }
    return text;
}

void BM_ScriptWrittenBackwardsReadAndQueued(benchmark::State& state) {
    const std::string text = BackwardsScript(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ReplayScript script;
        std::string error;
        if (!ParseReplayScript(text, script, error)) state.SkipWithError(error.c_str());
        ReplayWindow window;
        for (const ReplayScript::TimedEvent& timed : script.events) window.schedule(timed.frame, timed.event);
        benchmark::DoNotOptimize(window.hasEvent());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScriptWrittenBackwardsReadAndQueued)
    ->RangeMultiplier(4)
    ->Range(25000, 400000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}   // namespace
