#pragma once
// Where the screens' frame, WindowSize pixels, is drawn, and how it reaches
// the window. The place drawn into keeps the last frame's pixels where it
// can, so that a frame that changed little is drawn only where it changed
// (gfx/frame_damage.h):
// - in a window of the frame's size, the window's back buffer, or on a
//   software renderer whose X server takes shared images, a frame buffer of
//   the game's own whose changed areas are put into the window from memory
//   (app/presenting/shared_image_puts.h), as in any window that shows the frame at its
//   own size between bars;
// - in a window of any other size, that frame buffer of the game's own, scaled
//   into the window by the largest factor that fits (app/presenting/frame_place.h), its
//   4:3 kept with black bars: by a whole factor with nearest pixels, by any
//   other with even ones (app/presenting/sharp_scaling.h); only the changed areas when
//   the window keeps the rest.
// On a software renderer the window's back buffer is never swapped, and the
// changed parts are copied to the front (app/presenting/front_copies.h); elsewhere it
// gets the whole frame and is swapped. A GL without frame buffers has the
// screens draw straight into the window, whatever its size.

#include "gfx/frame_damage.h"

// After the window's size changed: the viewport and the projection span the
// frame, whatever that size. The window's buffers may be new; the caller
// makes sure that the next frame is shown whole.
void fit_frame_to_window(int width, int height);

// Whether the place the next frame is drawn into still holds every pixel of the last frame drawn.
bool frame_holds_last_drawing();
// Before a frame is drawn: binds the place it is drawn into.
void draw_into_frame();
// After it: the frame, or its parts that changed, into the window.
void show_frame_in_window(const FrameDamage& changes);
