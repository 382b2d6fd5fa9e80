#pragma once
// Picture files to OpenGL textures: 24-bit BMP files through our own reader
// (gfx/bmp_upload.h), everything else through SDL_image.

#include <GL/gl.h>

#include <cstdint>
#include <string>

void load_image_texture(const std::string& path, bool transparent, GLuint& name, int32_t& width, int32_t& height);
