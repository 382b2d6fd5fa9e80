#pragma once
// The frame clock: one reading of the tick counter per frame gives the
// frame's length dt and the whole milliseconds since start-up. The same
// record carries the keyboard snapshots (app/keyboard.h).

#include "platform/keyboard_state.h"

#include <cstdint>

struct FrameClockRecord {
    float dt;                                     // last frame's length in seconds, 0.01..0.1
    uint8_t keySnapshot[KeyCodeCount];            // this frame's keyboard state
    float previousElapsedMs;                      // ElapsedMs of the previous frame
    uint8_t previousKeySnapshot[KeyCodeCount];    // the previous frame's keyboard state
    int64_t counterFrequency;                     // ticks per second
    int64_t startCount;                           // reading when the clock started
    int64_t lastCount;                            // the latest reading
};

extern FrameClockRecord FrameClock;
extern float ElapsedMs; // whole milliseconds from start-up to this frame's reading

void start_frame_clock(FrameClockRecord& clock);
float read_elapsed_ms(FrameClockRecord& clock);
void update_frame_clock(FrameClockRecord& clock);
