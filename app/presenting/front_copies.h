#pragma once
// With a software renderer every pixel drawn or swapped costs CPU, and the
// swap waits for no display. There the window's back buffer, never swapped,
// keeps the frame from one frame to the next, and only what changed is
// copied to the front (GLX_MESA_copy_sub_buffer).

#include "gfx/frame_damage.h"

// Whether frames can reach the window this way: the renderer says it is not
// accelerated (GLX_MESA_query_renderer) and copies parts of its back buffer.
// Asked once, with the window's context current.
bool front_copies_available();
// Copies areas of the back buffer to the window, each cut to the window's
// size now, which may be smaller than its last reshape said: a copy from
// outside the window's buffers is an X error.
void copy_to_front(const PixelArea* areas, int count);
