#pragma once
// A JPEG file to an opaque RGB texture, through our marker checks and libjpeg.

#include <GL/gl.h>

#include <cstdint>
#include <string>

// Ends the game naming the file when it is no JPEG libjpeg can decode,
// claims a size the limits refuse (gfx/picture_size.h), or has more than
// LargestJpegScanCount scans. Reads at most what the picture's size allows.
GLuint upload_jpeg(const std::string& path, int32_t& width, int32_t& height);
