// Feeds arbitrary bytes to FreeType as a font and every glyph the game
// would build through the glyph bitmap and texel code, at the game's size:
// whatever the font claims, a glyph is bounded, read within its rows and
// turned into texels without running off any buffer.

#include "gfx/glyph_bitmap.h"
#include "gfx/glyph_texels.h"

#include <cstdlib>

namespace {

constexpr int LargestSide = 320;   // 4 ems of the game's 80-pixel em

FT_Library library = nullptr;

void build_every_glyph(FT_Face face)
{
    for (int code = 11; code < 255; ++code) {
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(code)), FT_LOAD_DEFAULT) != 0)
            continue;
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0)
            continue;
        if (rasterise_glyph(library, glyph, LargestSide)) {
            const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap;
            glyph_texels(bitmap.buffer, int32_t(bitmap.width), int32_t(bitmap.rows), std::abs(bitmap.pitch),
                         next_power_of_two(int32_t(bitmap.width)), next_power_of_two(int32_t(bitmap.rows)));
        }
        FT_Done_Glyph(glyph);
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FT_Init_FreeType(&library) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, data, FT_Long(size), 0, &face) != 0)
        return 0;
    // Size 60 at 96 dpi, as the game asks.
    if (FT_Set_Char_Size(face, 60 * 64, 60 * 64, 96, 96) == 0)
        build_every_glyph(face);
    FT_Done_Face(face);
    return 0;
}
