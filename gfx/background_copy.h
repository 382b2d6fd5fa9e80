#pragma once
// A screen's background fills the frame with one opaque picture that stays
// put while what is over it moves. In a frame buffer of the game's own, a
// copy of it drawn once into a frame buffer of the same format puts it back
// under the changed areas as a plain memory copy, where drawing its picture
// again is shaded pixel by pixel. A picture the GL drew at the frame's size
// (gfx/offscreen_picture.h) is that copy already. The window's own buffer
// gains nothing from it: the software rasteriser shades a copy into the
// window too.

#include "gfx/draw_call.h"
#include "gfx/frame_damage.h"

// Puts the pixels of a call that paints the whole frame opaque back within
// the areas of the frame buffer being drawn into. False, having drawn
// nothing, when that is the window's or the GL has no frame buffers, or
// when the one area is the whole frame and no copy holds the picture yet:
// drawing the call then costs less than making one.
bool restore_background(const DrawCall& background, const PixelArea* areas, int count);
