// The game's 60 Hz clock on a clock source the test turns by hand: each wait
// sleeps to a whole sixtieth of a second from tick 0, a late frame catches up
// and a stall starts the clock afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/tick_clock.h"

namespace {

constexpr int64_t Millisecond = 1'000'000;
constexpr int64_t Start = 7'000 * Millisecond;   // the source's time at tick 0

// Time stands still but for the frames' work and the sleeps, which wake
// `oversleep` after their deadline as a busy system wakes a sleeper.
class HandClock : public ClockSource {
public:
    int64_t now() override { return time; }
    void sleepUntil(int64_t deadline) override {
        sleeps.push_back(deadline);
        time = std::max(time, deadline) + oversleep;
    }
    int64_t time = Start;
    int64_t oversleep = 0;
    std::vector<int64_t> sleeps;
};

TEST(TickClock, SixtyTicksAreOneSecondWhateverEachFrameTakes) {
    struct Case {
        const char* what;
        int64_t work, oversleep;
    };
    const Case cases[] = {
        {"an idle frame", 0, 0},
        {"a frame of 10 ms", 10 * Millisecond, 0},
        {"sleeps that wake 3 ms late", 0, 3 * Millisecond},
        {"a frame of 16 ms and sleeps that wake late", 16 * Millisecond, Millisecond / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandClock source;
        source.oversleep = c.oversleep;
        TickClock clock(source);
        for (int tick = 0; tick < 60; ++tick) {
            source.time += c.work;
            clock.waitForTick();
        }
        ASSERT_EQ(source.sleeps.size(), 60u) << "every frame sleeps out the rest of its tick";
        EXPECT_EQ(source.sleeps[0], Start + 16'666'666);
        EXPECT_EQ(source.sleeps[2], Start + 50 * Millisecond);
        EXPECT_EQ(source.sleeps[59], Start + 1'000 * Millisecond) << "the ticks drifted";
    }
}

TEST(TickClock, ALateFrameCatchesUpAndAStallStartsAfresh) {
    struct Case {
        const char* what;
        std::vector<int64_t> work;    // before each wait
        std::vector<int64_t> wakes;   // the time each wait returns at, from tick 0
    };
    const Case cases[] = {
        {"a frame 2.4 ticks long: the next frames run at once until the ticks are caught up",
         {0, 0, 40 * Millisecond, 0, 0},
         {16'666'666, 33'333'333, 73'333'333, 73'333'333, 83'333'333}},
        {"a frame 5 ticks late still catches up", {0, 100 * Millisecond, 0}, {16'666'666, 116'666'666, 116'666'666}},
        {"a stall of 12 ticks: tick 0 is where it ended",
         {0, 200 * Millisecond, 0, 0},
         {16'666'666, 216'666'666, 233'333'332, 249'999'999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandClock source;
        TickClock clock(source);
        std::vector<int64_t> wakes;
        for (int64_t work : c.work) {
            source.time += work;
            clock.waitForTick();
            wakes.push_back(source.time - Start);
        }
        EXPECT_EQ(wakes, c.wakes);
        // A late frame still hands the frame back (in a browser that is what lets the page draw).
        EXPECT_EQ(source.sleeps.size(), c.work.size());
    }
}

TEST(TickClock, RestartMakesNowTickZero) {
    HandClock source;
    TickClock clock(source);
    clock.waitForTick();
    source.time += 5 * Millisecond;
    clock.restart();
    clock.waitForTick();
    EXPECT_EQ(source.sleeps.back(), Start + 16'666'666 + 5 * Millisecond + 16'666'666);
}

}   // namespace
