/*
 * Sets the scripted frame number first, then lets the frame clock take its reading.
 */
#include "tests/support/paced_clock.h"

#include "clock/frame_clock.h"
#include "tools/replay/scripted_tick_counter.h"

void start_paced_clock()
{
    ReplayFrame = 0;
    ReplayStartTicks = 0;
    start_frame_clock(FrameClock);
}

void advance_paced_clock()
{
    ReplayFrame += 1;
    update_frame_clock(FrameClock);
}
