#pragma once
#include <cstddef>
#include <mutex>
#include <set>
#include <string>

// The synthesiser's own complaints (a voice it could not find, a preset it
// lacks) go to stderr once each: a song that floods it says the same thing
// thousands of times a second. After MaxDistinct different ones, one line says
// that the rest are not shown.
class SynthComplaints {
public:
    static constexpr std::size_t MaxDistinct = 32;

    // The line to print for `message`, or "" when it has been told already.
    std::string relay(const char* message);

private:
    std::mutex lock_;   // complaints come from the audio thread and the main thread
    std::set<std::string> told_;
    bool saidTheRestAreDropped_ = false;
};

// Sends FluidSynth's messages through one process-wide SynthComplaints.
void RelaySynthComplaintsOnce();
