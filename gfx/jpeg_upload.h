#pragma once
// A JPEG file to an opaque RGB texture, through our marker checks and libjpeg.

#include <GL/gl.h>

#include <cstdint>
#include <string>

// Ends the game naming the file as gfx/jpeg_file.h says, or when the GL
// takes no texture of its size. A picture read ahead (gfx/jpeg_ahead.h) is
// taken instead of reading the file again.
GLuint upload_jpeg(const std::string& path, int32_t& width, int32_t& height);
