#pragma once
// A frame buffer drawn into a texture of its own, RGBA8 laid out as BGRA and
// clamped at its edges, as the game's frame, its pictures and the kept
// background use; the GL must offer frame buffers (gfx/gl_capabilities.h).

#include <GL/gl.h>

struct TextureFrameBuffer {
    GLuint buffer = 0;  // 0 when not made
    GLuint texture = 0; // its colour
};

// Whether the GL made it complete; when not, nothing is left of it. The
// window's own buffer is bound after either way. The texture is sampled
// through filter (GL_NEAREST or GL_LINEAR).
bool make_texture_frame_buffer(TextureFrameBuffer& target, int width, int height, GLint filter);
