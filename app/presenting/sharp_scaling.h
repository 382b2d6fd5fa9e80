#pragma once
// The frame scaled into its place in the window by a factor that is not
// whole, with even pixels: as if scaled up by the next whole factor with
// nearest pixels and then down to its place with linear filtering, in one
// pass of a GLSL program over the frame's texture. No column comes out
// twice as wide as its neighbour, so nothing shimmers as the view pans.

#include "app/presenting/frame_place.h"

#include <GL/gl.h>

// Whether the GL runs the program; it is built on the first call, with the
// window's context current.
bool sharp_scaling_available();

// Draws the frame's texture, sampled linearly, into its place in the bound
// draw buffer of a window of windowWidth x windowHeight, within the scissor
// box if one is set. The GL's state is left as it was.
void draw_sharply_scaled(GLuint frame, int frameWidth, int frameHeight, const FramePlace& place, int windowWidth,
                         int windowHeight);
