#pragma once
// A loaded glyph turned into the bitmap its texture is made from. A font
// file is data like any other: its glyphs may claim any size, and bitmap
// fonts bring 1-, 2- or 4-bit pixels where the texture wants 8-bit coverage.

#include <ft2build.h>
#include FT_GLYPH_H

#include <cstdint>

// Replaces the glyph by a bitmap glyph of 8-bit coverage (0 to 255), at
// most largestSide pixels on each side, and returns true. Returns false,
// the glyph left for the caller to free, when it has no such bitmap: too
// large (measured before anything is rasterised), refused by the
// rasteriser, without pixels for its size, or of pixels that are not grey levels.
bool rasterise_glyph(FT_Library library, FT_Glyph& glyph, int32_t largestSide);
