/*
 * Turns tick readings into whole milliseconds since the start and a bounded frame length.
 * start_frame_clock must run first: later readings subtract its start count and divide by its
 * frequency.
 */
#include "clock/frame_clock.h"

#include "platform/tick_counter.h"

FrameClockRecord FrameClock;
int64_t ElapsedMs;

namespace {
constexpr float LongestFrame = 0.1f;
constexpr float FrameWithoutTime = 0.01f;
constexpr int64_t MsPerSecond = 1000;
}

int64_t ticks_to_whole_ms(int64_t ticks, int64_t ticksPerSecond)
{
    // Whole seconds are split off to keep the products small: 7 ticks at 3 per second give 2000 +
    // 333 ms.
    return ticks / ticksPerSecond * MsPerSecond + ticks % ticksPerSecond * MsPerSecond / ticksPerSecond;
}

int64_t ms_to_ticks(int64_t ms, int64_t ticksPerSecond)
{
    return ms / MsPerSecond * ticksPerSecond + ms % MsPerSecond * ticksPerSecond / MsPerSecond;
}

void start_frame_clock(FrameClockRecord& clock)
{
    clock.counterFrequency = tick_counter_frequency();
    clock.startCount = tick_counter_now();
    ElapsedMs = 0;
}

int64_t read_elapsed_ms(FrameClockRecord& clock)
{
    clock.lastCount = tick_counter_now();
    return ticks_to_whole_ms(clock.lastCount - clock.startCount, clock.counterFrequency);
}

void update_frame_clock(FrameClockRecord& clock)
{
    clock.previousElapsedMs = ElapsedMs;
    ElapsedMs = read_elapsed_ms(clock);
    float seconds = float(ElapsedMs - clock.previousElapsedMs) / MsPerSecond;
    // A step of 0 ms gives 0.01 and one of 250 ms gives 0.1, yet ElapsedMs keeps the full 250.
    if (seconds <= 0)
        clock.dt = FrameWithoutTime;
    else if (seconds >= LongestFrame)
        clock.dt = LongestFrame;
    else
        clock.dt = seconds;
}
