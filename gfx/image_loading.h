#pragma once
// Picture files to OpenGL textures, each in the one format its name gives:
// a ".bmp" through our own reader of 24-bit BMP files (gfx/bmp_upload.h), a
// ".jpg" through libjpeg (gfx/jpeg_upload.h). Any other name ends the game
// with the path, as a file that cannot be decoded: the game's pictures are
// all one or the other, and no other decoder is offered a file.

#include <GL/gl.h>

#include <cstdint>
#include <string>

void load_image_texture(const std::string& path, bool transparent, GLuint& name, int32_t& width, int32_t& height);
