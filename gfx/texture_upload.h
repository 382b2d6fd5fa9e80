#pragma once
// One picture's pixels into a new OpenGL texture, sampled nearest, one level.

#include <GL/gl.h>

#include <cstdint>

// rowAlignment: the byte multiple each source row is padded to (1 for rows
// packed back to back). The new texture stays bound.
GLuint upload_texture(int32_t width, int32_t height, GLint internalFormat, GLenum format,
                      const void* pixels, GLint rowAlignment);

// Whether any texel of the texture's level 0 is less than fully opaque.
// Leaves the texture bound.
bool texture_has_see_through_texels(GLuint name);
