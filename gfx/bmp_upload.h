#pragma once
// A 24-bit BMP file to a texture, as it is or with pure black cut away.

#include <GL/gl.h>

#include <string>

GLuint upload_bmp_opaque(const std::string& path);
GLuint upload_bmp_keyed(const std::string& path);
