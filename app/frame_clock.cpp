/*
 * Turns tick counter readings into whole milliseconds since the start and a bounded frame length.
 * The start must come first, since each reading divides by the frequency it stores.
 */
#include "app/frame_clock.h"

#include "platform/tick_counter.h"

FrameClockRecord FrameClock;
float ElapsedMs;

namespace {
constexpr float LongestFrame = 0.1f;
constexpr float FrameWithoutTime = 0.01f;
}

void start_frame_clock(FrameClockRecord& clock)
{
    clock.counterFrequency = tick_counter_frequency();
    clock.startCount = tick_counter_now();
    ElapsedMs = 0;
}

float read_elapsed_ms(FrameClockRecord& clock)
{
    clock.lastCount = tick_counter_now();
    // Integer division drops the fraction: 16,700 ticks at 1,000,000 a second give 16 ms.
    return static_cast<float>((clock.lastCount - clock.startCount) * 1000 / clock.counterFrequency);
}

void update_frame_clock(FrameClockRecord& clock)
{
    clock.previousElapsedMs = ElapsedMs;
    ElapsedMs = read_elapsed_ms(clock);
    float seconds = (ElapsedMs - clock.previousElapsedMs) / 1000;
    // Two readings within one millisecond differ by 0 and count as 0.01 s; a stall of 250 ms
    // counts as 0.1 s.
    if (seconds <= 0)
        clock.dt = FrameWithoutTime;
    else if (seconds >= LongestFrame)
        clock.dt = LongestFrame;
    else
        clock.dt = seconds;
}
