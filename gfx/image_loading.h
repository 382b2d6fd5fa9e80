#pragma once
// Picture files to OpenGL textures: 24-bit BMP files through our own reader,
// everything else through SDL_image.

#include <GL/gl.h>

#include <cstdint>
#include <string>

void load_image_texture(const std::string& path, bool transparent, GLuint& name, int32_t& width, int32_t& height);
GLuint upload_bmp_opaque(const std::string& path);
GLuint upload_bmp_keyed(const std::string& path);

// A new buffer (free with delete[]) of R, G, B pixels, top row first.
uint8_t* read_bmp_rgb(const std::string& path, int bytesPerPixel, int32_t& width, int32_t& height);
void read_bmp_size(const std::string& path, int32_t& width, int32_t& height);
void flip_rows(uint8_t*& buffer, int32_t width, int32_t height, int bytesPerPixel);

std::string file_extension(const std::string& path);
void lower_case_in_place(std::string& text);
