#pragma once
// The texture image of one glyph: its coverage bitmap in a power-of-two
// luminance-alpha image.

#include <cstddef>
#include <cstdint>
#include <vector>

// The smallest power of two not below the value, at least 1.
int32_t next_power_of_two(int32_t value);

// 2 * paddedWidth * paddedHeight bytes, rows of exactly 2 * paddedWidth
// bytes, row 0 the glyph's top; both bytes of a texel hold the coverage,
// 0 outside the bitmap. Bitmap rows are pitch bytes apart.
std::vector<uint8_t> glyph_texels(const uint8_t* coverage, int32_t width, int32_t rows, int32_t pitch,
                                  int32_t paddedWidth, int32_t paddedHeight);
