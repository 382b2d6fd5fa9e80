/*
 * Turns a glyph into an 8-bit coverage bitmap in steps that can each refuse it: measure the
 * outline, rasterise, check the real bitmap, then widen its grey levels.
 */
#include "gfx/glyph_bitmap.h"

#include FT_BITMAP_H

#include <cstdlib>

namespace {

constexpr int FullCoverage = 255;

bool fits(long width, long height, int32_t largestSide)
{
    return width <= largestSide && height <= largestSide;
}

// Levels 0 to num_grays - 1, from FreeType's own conversion of 1-, 2- and
// 4-bit pixels, spread to 0 to 255.
bool to_full_coverage(FT_Library library, FT_Bitmap& bitmap)
{
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.num_grays == FullCoverage + 1)
        return true;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY2 &&
        bitmap.pixel_mode != FT_PIXEL_MODE_GRAY4)
        return false;
    FT_Bitmap grey;
    FT_Bitmap_Init(&grey);
    // Fewer than two levels would make the divisor below zero.
    if (FT_Bitmap_Convert(library, &bitmap, &grey, 1) != 0 || grey.num_grays < 2) {
        FT_Bitmap_Done(library, &grey);
        return false;
    }
    const int highest = grey.num_grays - 1;
    for (unsigned row = 0; row < grey.rows; ++row)
        for (unsigned column = 0; column < grey.width; ++column) {
            unsigned char& level = grey.buffer[size_t(row) * size_t(std::abs(grey.pitch)) + column];
            // A 2-bit pixel has levels 0 to 3, so level 2 becomes 2 * 255 / 3 = 170.
            level = static_cast<unsigned char>(level * FullCoverage / highest);
        }
    // The glyph's old buffer is freed before the struct is overwritten. The copy then owns grey's
    // buffer, so grey must not be freed as well.
    FT_Bitmap_Done(library, &bitmap);
    bitmap = grey;
    return true;
}

}

bool rasterise_glyph(FT_Library library, FT_Glyph& glyph, int32_t largestSide)
{
    FT_BBox box;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
    if (!fits(box.xMax - box.xMin, box.yMax - box.yMin, largestSide))
        return false;
    // The final 1 destroys the source glyph once its bitmap replaces it; on failure the glyph
    // stays as it was, for the caller to free.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0)
        return false;
    FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap;
    // A bitmap font may give a glyph a size and no rows at all.
    const bool hasPixels = bitmap.buffer != nullptr || bitmap.width == 0 || bitmap.rows == 0;
    return hasPixels && fits(long(bitmap.width), long(bitmap.rows), largestSide) &&
           to_full_coverage(library, bitmap);
}
