#pragma once
// The frame clock: one reading of the tick counter per frame gives the
// frame's length dt and the whole milliseconds since start-up. The same
// record carries the keyboard snapshots (controls/keyboard.h). Milliseconds are
// kept as integers, so dt stays exact however long the game runs.

#include "platform/keyboard_state.h"

#include <cstdint>

struct FrameClockRecord {
    float dt;                                     // last frame's length in seconds, 0.01..0.1
    uint8_t keySnapshot[KeyCodeCount];            // this frame's keyboard state
    int64_t previousElapsedMs;                    // ElapsedMs of the previous frame
    uint8_t previousKeySnapshot[KeyCodeCount];    // the previous frame's keyboard state
    int64_t counterFrequency;                     // ticks per second
    int64_t startCount;                           // reading when the clock started
    int64_t lastCount;                            // the latest reading
};

extern FrameClockRecord FrameClock;
extern int64_t ElapsedMs; // whole milliseconds from start-up to this frame's reading

void start_frame_clock(FrameClockRecord& clock);
int64_t read_elapsed_ms(FrameClockRecord& clock);
void update_frame_clock(FrameClockRecord& clock);

// Whole milliseconds in a count of ticks, truncated, without the overflow
// of ticks * 1000 on a counter that has run for months.
int64_t ticks_to_whole_ms(int64_t ticks, int64_t ticksPerSecond);
// The ticks in a count of milliseconds, truncated, with the same care.
int64_t ms_to_ticks(int64_t ms, int64_t ticksPerSecond);
