#pragma once
// A frame buffer drawn into a texture of its own, RGBA8 laid out as BGRA, sampled linearly
// and clamped at its edges, as the game's frame and the kept background
// use; the GL must offer frame buffers (gfx/gl_capabilities.h).

#include <GL/gl.h>

struct TextureFrameBuffer {
    GLuint buffer = 0;  // 0 when not made
    GLuint texture = 0; // its colour
};

// Whether the GL made it complete; when not, nothing is left of it. The
// window's own buffer is bound after either way.
bool make_texture_frame_buffer(TextureFrameBuffer& target, int width, int height);
