/*
 * Computes time from the frame number alone, so a replay's clock ignores real time.
 */
#include "tools/replay/scripted_tick_counter.h"

#include "platform/tick_counter.h"

int64_t ReplayFrame;
int64_t ReplayStartTicks;

int64_t tick_counter_frequency()
{
    return 1000000000;
}

int64_t tick_counter_now()
{
    // Multiplying before dividing keeps rounding from adding up: from a start of 0, frame 1 reads
    // 16666666 and frame 60 exactly 1000000000.
    return ReplayStartTicks + ReplayFrame * 1000000000 / 60;
}
