#pragma once
// Keeps frames about 1/60 s apart, so that the game neither races nor eats
// a core: the buffer swap waits for the display where the driver can, and
// otherwise the loop sleeps until the next frame is due.

// Asks for a swap interval of 1 and starts the frame schedule.
void start_frame_pacing();

// Sleeps until the next frame is due. Does nothing until pacing has started.
void wait_for_next_frame();
