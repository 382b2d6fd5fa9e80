#include "app/frame_clock.h"
#include "tests/app/controlled_tick_counter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int64_t Millisecond = 1000000; // ticks of a 1 GHz counter

struct FrameTimes {
    const char* what;
    std::vector<int64_t> readings; // counter at each frame
    std::vector<float> dts;        // dt after each frame
};

class FrameClockTest : public ::testing::TestWithParam<FrameTimes> {
protected:
    void SetUp() override
    {
        ControlledTicksPerSecond = 1000000000;
        ControlledTicks = 5 * Millisecond; // the counter does not start at 0
        start_frame_clock(FrameClock);
    }
};

TEST_P(FrameClockTest, GivesTheFrameLengthInWholeMilliseconds)
{
    const FrameTimes& times = GetParam();
    for (size_t frame = 0; frame < times.readings.size(); ++frame) {
        ControlledTicks = 5 * Millisecond + times.readings[frame];
        update_frame_clock(FrameClock);
        EXPECT_FLOAT_EQ(FrameClock.dt, times.dts[frame]) << times.what << ", frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameClockTest,
    ::testing::Values(
        FrameTimes{"first frame after a long load", {350 * Millisecond}, {0.1f}},
        FrameTimes{"two readings in the same millisecond",
                   {50 * Millisecond, 50 * Millisecond + 400000}, {0.05f, 0.01f}},
        FrameTimes{"one millisecond apart", {50 * Millisecond, 51 * Millisecond}, {0.05f, 0.001f}},
        FrameTimes{"a two-second stall", {50 * Millisecond, 2050 * Millisecond}, {0.05f, 0.1f}},
        FrameTimes{"sub-millisecond parts are dropped before subtracting",
                   {10 * Millisecond + 999999, 12 * Millisecond + 1}, {0.01f, 0.002f}},
        FrameTimes{"frames of a sixtieth of a second",
                   {16666666, 33333333, 50000000, 66666666}, {0.016f, 0.017f, 0.017f, 0.016f}}));

TEST(FrameClock, ElapsedMillisecondsCountFromTheStartAndTruncate)
{
    ControlledTicksPerSecond = 3; // a coarse counter shows the order: multiply, then divide
    ControlledTicks = 7;
    start_frame_clock(FrameClock);
    EXPECT_EQ(ElapsedMs, 0.0f);

    ControlledTicks = 7 + 2; // 2 ticks = 666.67 ms
    update_frame_clock(FrameClock);
    EXPECT_EQ(ElapsedMs, 666.0f);
    EXPECT_EQ(FrameClock.previousElapsedMs, 0.0f);
    EXPECT_EQ(FrameClock.lastCount, 9);
}

TEST(FrameClock, CountsTicksOfALargeCounterWithoutOverflow)
{
    ControlledTicksPerSecond = 10000000; // 10 MHz, as some platform counters
    ControlledTicks = int64_t{1} << 52;  // months of uptime
    start_frame_clock(FrameClock);
    ControlledTicks += 10000000 * int64_t{3600}; // one hour later
    EXPECT_EQ(read_elapsed_ms(FrameClock), 3600000.0f);
}

}
