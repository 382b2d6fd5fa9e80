#pragma once
// 24-bit BMP files read from disk, through the checks of gfx/bmp_parsing.h.

#include <cstdint>
#include <string>

// A new buffer (free with delete[]) of R, G, B pixels, top row first. Only
// the rows are read: from the header's pixel offset when the file goes on
// past it and the offset lies past the 54-byte header, from byte 54 otherwise.
uint8_t* read_bmp_rgb(const std::string& path, int32_t& width, int32_t& height);
void read_bmp_size(const std::string& path, int32_t& width, int32_t& height);
void flip_rows(uint8_t*& buffer, int32_t width, int32_t height, int bytesPerPixel);
