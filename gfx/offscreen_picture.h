#pragma once
// A picture drawn once by the GL into a texture of its own, to be drawn
// whole afterwards: many small draws become one.

#include "gfx/texture_table.h"

#include <cstdint>

// Calls draw with a frame of width x height pixels of its own (one unit one
// pixel, the origin at the lower-left corner, cleared to black) and returns
// what it drew as an opaque texture whose row 0 is the top, as a loaded
// picture's is. The window's drawing state is left as it was. A GL that
// cannot draw off the window gives a texture named 0.
Texture draw_into_texture(int32_t width, int32_t height, void (*draw)());
