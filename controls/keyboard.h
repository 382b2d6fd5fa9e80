#pragma once
// KeyFlags: per virtual-key code, the number of consecutive frames the key
// has been seen down (1 in the first frame of a press), 0 while it is up.

#include "clock/frame_clock.h"

#include <cstdint>

extern int32_t KeyFlags[KeyCodeCount];

void reset_keyboard(FrameClockRecord& clock);
void poll_keyboard(FrameClockRecord& clock);
