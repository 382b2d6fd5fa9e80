#pragma once
// One picture's pixels into a new OpenGL texture, sampled nearest, one level.

#include <GL/gl.h>

#include <cstdint>

// rowAlignment: the byte multiple each source row is padded to (1 for rows
// packed back to back). The new texture stays bound.
GLuint upload_texture(int32_t width, int32_t height, GLint internalFormat, GLenum format,
                      const void* pixels, GLint rowAlignment);
