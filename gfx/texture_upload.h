#pragma once
// One picture's pixels into a new OpenGL texture, sampled nearest, one level.

#include <GL/gl.h>

#include <cstdint>
#include <string>

// rowAlignment: the byte multiple each source row is padded to (1 for rows
// packed back to back). The new texture stays bound.
GLuint upload_texture(int32_t width, int32_t height, GLint internalFormat, GLenum format,
                      const void* pixels, GLint rowAlignment);

// Whether any texel of the texture's level 0, uploaded at width x height,
// is less than fully opaque; true when the GL says it holds another size.
// Leaves the texture bound.
bool texture_has_see_through_texels(GLuint name, int32_t width, int32_t height);

// Ends the game, naming the file, when a picture of this size is larger
// than the GL takes for a texture or than any picture may be; a texture
// the GL refuses would silently draw white.
void abort_unless_texture_fits(const std::string& path, int64_t width, int64_t height);
