/*
 * Copies a glyph's coverage into the top-left corner of a zero-filled image, whose padded sides
 * must be no smaller than the bitmap's.
 */
#include "gfx/glyph_texels.h"

int32_t next_power_of_two(int32_t value)
{
    int32_t power = 1;
    // For 5 the power goes 1, 2, 4, 8; for 0 it stays 1.
    while (power < value)
        power *= 2;
    return power;
}

std::vector<uint8_t> glyph_texels(const uint8_t* coverage, int32_t width, int32_t rows, int32_t pitch,
                                  int32_t paddedWidth, int32_t paddedHeight)
{
    std::vector<uint8_t> texels(size_t(2) * size_t(paddedWidth) * size_t(paddedHeight), 0);
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column < width; ++column) {
            uint8_t value = coverage[size_t(row) * size_t(pitch) + size_t(column)];
            // With a padded width of 8, row 1 starts at byte 16.
            size_t texel = 2 * (size_t(row) * size_t(paddedWidth) + size_t(column));
            texels[texel] = value;       // luminance
            texels[texel + 1] = value;   // alpha
        }
    return texels;
}
