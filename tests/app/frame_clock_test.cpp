#include "clock/frame_clock.h"
#include "tests/app/controlled_tick_counter.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

constexpr int64_t Millisecond = 1000000; // ticks of a 1 GHz counter

constexpr int64_t Hour = 3600 * int64_t{1000} * Millisecond;

struct FrameTimes {
    const char* what;
    std::vector<int64_t> readings; // counter at each frame
    std::vector<float> dts;        // dt after each frame
};

// Each table of frames is run right after start-up and again as if the game
// had been running for hours: the frame lengths must not change.
class FrameClockTest : public ::testing::TestWithParam<std::tuple<FrameTimes, int64_t>> {
protected:
    void SetUp() override
    {
        ControlledTicksPerSecond = 1000000000;
        ControlledTicks = 5 * Millisecond; // the counter does not start at 0
        start_frame_clock(FrameClock);
        runningTime = std::get<1>(GetParam());
        if (runningTime > 0) {
            ControlledTicks = 5 * Millisecond + runningTime;
            update_frame_clock(FrameClock);
        }
    }

    int64_t runningTime = 0;
};

TEST_P(FrameClockTest, GivesTheFrameLengthInWholeMilliseconds)
{
    const FrameTimes& times = std::get<0>(GetParam());
    for (size_t frame = 0; frame < times.readings.size(); ++frame) {
        ControlledTicks = 5 * Millisecond + runningTime + times.readings[frame];
        update_frame_clock(FrameClock);
        EXPECT_EQ(FrameClock.dt, times.dts[frame]) << times.what << ", frame " << frame;
        EXPECT_EQ(ElapsedMs, (runningTime + times.readings[frame]) / Millisecond) << times.what << ", frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameClockTest,
    ::testing::Combine(
        ::testing::Values(
            FrameTimes{"first frame after a long load", {350 * Millisecond}, {0.1f}},
            FrameTimes{"two readings in the same millisecond",
                       {50 * Millisecond, 50 * Millisecond + 400000}, {0.05f, 0.01f}},
            FrameTimes{"one millisecond apart", {50 * Millisecond, 51 * Millisecond}, {0.05f, 0.001f}},
            FrameTimes{"a two-second stall", {50 * Millisecond, 2050 * Millisecond}, {0.05f, 0.1f}},
            FrameTimes{"sub-millisecond parts are dropped before subtracting",
                       {10 * Millisecond + 999999, 12 * Millisecond + 1}, {0.01f, 0.002f}},
            FrameTimes{"frames of a sixtieth of a second",
                       {16666666, 33333333, 50000000, 66666666}, {0.016f, 0.017f, 0.017f, 0.016f}}),
        // at start-up; past 2^24 ms; 37 and 200 hours; ten years, past 2^63 / 1000 ticks
        ::testing::Values(int64_t{0}, 5 * Hour, 37 * Hour, 200 * Hour, 10 * 8766 * Hour)));

TEST(FrameClock, ElapsedMillisecondsCountFromTheStartAndTruncate)
{
    ControlledTicksPerSecond = 3; // a coarse counter shows the order: multiply, then divide
    ControlledTicks = 7;
    start_frame_clock(FrameClock);
    EXPECT_EQ(ElapsedMs, 0);

    ControlledTicks = 7 + 2; // 2 ticks = 666.67 ms
    update_frame_clock(FrameClock);
    EXPECT_EQ(ElapsedMs, 666);
    EXPECT_EQ(FrameClock.previousElapsedMs, 0);
    EXPECT_EQ(FrameClock.lastCount, 9);
}

TEST(FrameClock, CountsTicksOfALargeCounterWithoutOverflow)
{
    ControlledTicksPerSecond = 10000000; // 10 MHz, as some platform counters
    ControlledTicks = int64_t{1} << 52;  // months of uptime
    start_frame_clock(FrameClock);
    ControlledTicks += 10000000 * int64_t{3600}; // one hour later
    EXPECT_EQ(read_elapsed_ms(FrameClock), 3600000);

    // Ten years at 1 GHz, both ways: the frame pacer turns milliseconds back into ticks.
    int64_t tenYearsMs = 10 * 8766 * int64_t{3600000};
    EXPECT_EQ(ticks_to_whole_ms((tenYearsMs + 16) * 1000000 + 999999, 1000000000), tenYearsMs + 16);
    EXPECT_EQ(ms_to_ticks(tenYearsMs + 16, 1000000000), (tenYearsMs + 16) * 1000000);
}

}
