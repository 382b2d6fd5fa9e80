#pragma once
// Keeps frames 1/60 s apart, so that the game neither races nor eats a core:
// the buffer swap waits for the display where the driver can, and the loop
// sleeps until the next frame is due.

#include "clock/frame_clock.h"

// Asks for a swap interval of 1 and starts the frame schedule on the frame
// clock's own milliseconds.
void start_frame_pacing(const FrameClockRecord& clock);

// Sleeps until the next frame is due. Does nothing until pacing has started.
void wait_for_next_frame();
