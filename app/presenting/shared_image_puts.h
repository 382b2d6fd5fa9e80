#pragma once
// On a software renderer a copy into the window's back buffer is shaded like
// a drawing. In a window that shows the frame at its own size the frame is
// drawn into the game's own frame buffer instead, and the areas that changed are read back
// into an image in memory shared with the X server (MIT-SHM), which puts
// them into the window: two memory copies, past the back buffer and the swap.

#include "gfx/frame_damage.h"

// Whether the window's X server takes such images: it offers MIT-SHM and can
// reach the game's memory (a local connection), the window is 24-bit
// TrueColor in the GL's BGRA byte order, and the GL reads rows top first
// (GL_MESA_pack_invert). Asked once, with the window's context current;
// the image, of the frame's size, is made then.
bool shared_image_puts_available();
// Reads the areas of the frame from the bound read frame buffer and puts
// them into the window, the frame's top-left corner at window pixel (frameX,
// frameTop) counted from the window's top-left, as X counts.
void put_frame_areas(const PixelArea* areas, int count, int frameX, int frameTop);
// Fills the window but for the frame there with black.
void blacken_around_frame(int frameX, int frameTop, int windowWidth, int windowHeight);
