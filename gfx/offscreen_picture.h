#pragma once
// A picture drawn once by the GL into a frame buffer of its own, in the
// frame's format, to be drawn whole afterwards: many small draws become
// one, and the frame's background can be put back from it by a plain copy.

#include "gfx/texture.h"

#include <cstdint>
#include <functional>

// Calls draw with a frame of width x height pixels of its own (one unit one
// pixel, the origin at the lower-left corner, cleared to opaque black) and
// returns what it drew as an opaque texture of that frame buffer, row 0 at
// the bottom (Texture::frameBuffer). The window's drawing state is left as
// it was. A GL that cannot draw off the window gives a texture named 0.
Texture draw_into_texture(int32_t width, int32_t height, const std::function<void()>& draw);
