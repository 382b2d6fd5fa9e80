#pragma once
// A JPEG file to an opaque RGB texture, through our marker checks and libjpeg.

#include "gfx/jpeg_file.h"

#include <GL/gl.h>

#include <cstdint>
#include <string>

// Ends the game naming the file as gfx/jpeg_file.h says, or when the GL
// takes no texture of its size. A picture read ahead (gfx/jpeg_ahead.h) is
// taken instead of reading the file again.
GLuint upload_jpeg(const std::string& path, int32_t& width, int32_t& height);

// The upload of a picture already read from the file at path, ending the
// game as upload_jpeg does when the GL takes no texture of its size.
GLuint upload_jpeg_picture(const std::string& path, const JpegPicture& picture);
