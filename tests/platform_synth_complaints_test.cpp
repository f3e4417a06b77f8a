// The synthesiser's messages reach stderr once each, and only so many of them.
#include <gtest/gtest.h>

#include "platform/fluidsynth/synth_complaints.h"

namespace {

TEST(SynthComplaints, EachMessageIsToldOnceAndTheirNumberIsBounded) {
    SynthComplaints complaints;
    EXPECT_EQ(complaints.relay("no voice left"), "zorvex: music: no voice left");
    for (int repeat = 0; repeat < 1000; ++repeat) EXPECT_EQ(complaints.relay("no voice left"), "");
    // Starts at 1 because "no voice left" was the first distinct message; the loop uses up the
    // rest of the allowance.
    for (size_t i = 1; i < SynthComplaints::MaxDistinct; ++i)
        EXPECT_NE(complaints.relay(("key " + std::to_string(i)).c_str()), "");
    // The first new message past the bound is replaced by this notice; after it, new and old ones
    // alike give nothing.
    EXPECT_EQ(complaints.relay("one more"), "zorvex: music: further synthesiser messages are not shown");
    EXPECT_EQ(complaints.relay("and another"), "");
    EXPECT_EQ(complaints.relay("no voice left"), "");
}

}   // namespace
