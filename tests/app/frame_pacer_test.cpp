// The pacer's sleep against a counter the test sets: however far ahead the
// schedule lies, as after a clock that stepped back, no frame waits longer
// than one frame.

#include "app/frame_pacer.h"
#include "tests/app/controlled_tick_counter.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

double real_ms_of_one_wait()
{
    const auto start = std::chrono::steady_clock::now();
    wait_for_next_frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

TEST(FramePacer, NeverSleepsMoreThanOneFrame)
{
    ControlledTicks = 1000 * ControlledTicksPerSecond;
    static FrameClockRecord clock{};
    clock.counterFrequency = ControlledTicksPerSecond;
    clock.startCount = ControlledTicks;
    start_frame_pacing(clock);
    // Each step back leaves the next frame due that long from now.
    for (int64_t stepBack : {int64_t(60), int64_t(3600)}) {
        ControlledTicks -= stepBack * ControlledTicksPerSecond;
        EXPECT_LT(real_ms_of_one_wait(), 17 + 100) << stepBack << " s back";
    }
}

}
