#include "app/frame_pacer.h"

#include "app/presenting/swap_interval.h"
#include "platform/tick_counter.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace {

constexpr int64_t FramesPerSecond = 60;
// Frames start this long after their whole millisecond, so a wake-up up to
// 0.95 ms late still reads the same millisecond and dt stays 0.016 or 0.017.
constexpr int64_t StartAfterMillisecondUs = 50;

const FrameClockRecord* PacedClock; // null until pacing starts
int64_t ScheduleStartMs;            // frame clock milliseconds of frame 0
int64_t FramesScheduled;

int64_t clock_ms(int64_t ticks)
{
    return ticks_to_whole_ms(ticks - PacedClock->startCount, PacedClock->counterFrequency);
}

int64_t ticks_at_ms(int64_t ms)
{
    return PacedClock->startCount + ms_to_ticks(ms, PacedClock->counterFrequency) +
           StartAfterMillisecondUs * PacedClock->counterFrequency / 1000000;
}

void restart_schedule(int64_t now)
{
    ScheduleStartMs = clock_ms(now);
    FramesScheduled = 0;
}

void sleep_ticks(int64_t ticks)
{
    int64_t ns = ticks * 1000000000 / PacedClock->counterFrequency;
    timespec pause{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

}

void start_frame_pacing(const FrameClockRecord& clock)
{
    request_swap_interval_one();
    PacedClock = &clock;
    restart_schedule(tick_counter_now());
}

void wait_for_next_frame()
{
    if (!PacedClock)
        return;
    // Frame n starts at whole millisecond n * 1000 / 60 of the schedule: 16, 33, 50, 66, ...
    FramesScheduled += 1;
    int64_t due = ticks_at_ms(ScheduleStartMs + FramesScheduled * 1000 / FramesPerSecond);
    int64_t now = tick_counter_now();
    // After a stall, start a fresh schedule instead of racing to catch up.
    const int64_t frameTicks = PacedClock->counterFrequency / FramesPerSecond;
    if (now - due > frameTicks)
        restart_schedule(now);
    else if (due > now)
        sleep_ticks(std::min(due - now, frameTicks)); // a clock stepped back must not hold the frames
}
