/*
 * FluidSynth's panics, errors and warnings reach PrintOnce, which asks one shared filter for a
 * line and prints nothing when that line is empty.
 */
#include "platform/fluidsynth/synth_complaints.h"

#include <fluidsynth.h>

#include <cstdio>

#include "platform/printable_text.h"
#include "platform/program_name.h"

std::string SynthComplaints::relay(const char* message) {
    std::lock_guard<std::mutex> guard(lock_);
    if (told_.count(message)) return "";
    // Repeats of the 32 stored texts have already returned, so the 33rd different one draws the
    // closing line and later new ones nothing.
    if (told_.size() == MaxDistinct) {
        if (saidTheRestAreDropped_) return "";
        saidTheRestAreDropped_ = true;
        return std::string(programName) + ": music: further synthesiser messages are not shown";
    }
    told_.insert(message);
    // A soundfont's own names and texts reach the message too.
    return std::string(programName) + ": music: " + QuotedForMessage(message);
}

namespace {
void PrintOnce(int, const char* message, void* complaints) {
    const std::string line = static_cast<SynthComplaints*>(complaints)->relay(message ? message : "");
    if (!line.empty()) std::fprintf(stderr, "%s\n", line.c_str());
}
}   // namespace

void RelaySynthComplaintsOnce() {
    // Static because FluidSynth keeps this address and hands it back after the function has
    // returned.
    static SynthComplaints complaints;
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN}) fluid_set_log_function(level, PrintOnce, &complaints);
}
