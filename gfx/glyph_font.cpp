#include "gfx/glyph_font.h"

#include "common/common.h"
#include "gfx/glyph_bitmap.h"
#include "gfx/glyph_texels.h"

#include FT_GLYPH_H

#include <algorithm>
#include <cstdlib>

GlyphFont FontTable[FontCount];

namespace {

constexpr int GlyphListCount = 255;   // codes 0..254; 255 gets no list
constexpr FT_UInt DotsPerInch = 96;
constexpr uint8_t LastCodeWithoutGlyph = 10;   // 0..10, the line feed included, draw nothing
// Real glyphs stay within about one em; a hostile font's may ask for gigabytes.
constexpr int32_t LargestGlyphInEms = 4;

int32_t largest_glyph_side(FT_Face face)
{
    return LargestGlyphInEms * std::max<int32_t>(face->size->metrics.x_ppem, face->size->metrics.y_ppem);
}

void upload_glyph_texture(GLuint texture, const FT_Bitmap& bitmap, int32_t paddedWidth, int32_t paddedHeight)
{
    std::vector<uint8_t> texels = glyph_texels(bitmap.buffer, int32_t(bitmap.width), int32_t(bitmap.rows),
                                               std::abs(bitmap.pitch), paddedWidth, paddedHeight);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Rows are exactly 2 * paddedWidth bytes, which is 2 for a one-texel-wide glyph.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Held at two bytes a texel, as given: the software rasteriser keeps
    // GL_RGBA at four, and samples both the same.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE8_ALPHA8, paddedWidth, paddedHeight, 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, texels.data());
    glPopClientAttrib();
}

// The pen moves by left + advance, while the font's advance table keeps the advance alone.
void compile_glyph_list(GLuint list, GLuint texture, const FT_BitmapGlyph glyph, int32_t paddedWidth,
                        int32_t paddedHeight, int32_t advance)
{
    const float width = float(glyph->bitmap.width);
    const float height = float(glyph->bitmap.rows);
    const float right = width / float(paddedWidth);
    const float bottom = height / float(paddedHeight);
    glNewList(list, GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTranslatef(float(glyph->left), 0, 0);
    glPushMatrix();
    glTranslatef(0, float(glyph->top) - height, 0);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, height);
    glTexCoord2f(0, bottom);
    glVertex2f(0, 0);
    glTexCoord2f(right, bottom);
    glVertex2f(width, 0);
    glTexCoord2f(right, 0);
    glVertex2f(width, height);
    glEnd();
    glPopMatrix();
    glTranslatef(float(advance), 0, 0);
    glEndList();
}

}

void load_font_charset(GlyphFont& font, const std::string& path, int size)
{
    if (FT_Init_FreeType(&font.library) != 0)
        abort_with_message("FT_Init_FreeType failed");
    // FreeType's own open would wait for ever on a FIFO.
    if (!file_exists(path) || FT_New_Face(font.library, path.c_str(), 0, &font.face) != 0)
        abort_with_message("FT_New_Face failed (there is probably a problem with your font file)");
    // Sizes are 26.6 fixed point.
    FT_Set_Char_Size(font.face, size * 64, size * 64, DotsPerInch, DotsPerInch);
    font.loaded = 1;
    font.size = size;
    // A font that loads but draws nothing would leave every text blank.
    if (build_glyph_lists(font, GlyphCodes::Charset) == 0)
        abort_with_message(path + " : aucun caract\xE8re utilisable dans la police");
}

void build_other_glyphs(GlyphFont& font)
{
    build_glyph_lists(font, GlyphCodes::Others);
}

void load_font(GlyphFont& font, const std::string& path, int size)
{
    load_font_charset(font, path, size);
    build_other_glyphs(font);
}

int build_glyph_lists(GlyphFont& font, GlyphCodes codes)
{
    if (!font.listsBuilt) {
        font.listsBuilt = 1;
        font.listBase = glGenLists(GlyphListCount);
        font.textures = new GLuint[GlyphListCount];
        glGenTextures(GlyphListCount, font.textures);
    }
    int usableCharacters = 0;
    for (int code = LastCodeWithoutGlyph; code < GlyphListCount; ++code) {
        const bool inCharset = GlyphCharset.find(char(code)) != std::string_view::npos;
        if ((inCharset || code == ' ') != (codes == GlyphCodes::Charset))
            continue;
        BuiltGlyph built = build_glyph(font.face, uint8_t(code), font.listBase, font.textures);
        font.advance[code] = built.advance;
        // A font's .notdef box has ink too, and every code it does not map draws it.
        usableCharacters += built.usable && inCharset;
    }
    return usableCharacters;
}

BuiltGlyph build_glyph(FT_Face face, uint8_t code, GLuint listBase, GLuint* textures)
{
    if (code <= LastCodeWithoutGlyph)
        return {};
    // A Latin-1 byte is the Unicode code point of the same number.
    FT_UInt glyphIndex = FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_DEFAULT) != 0)
        abort_with_message("FT_Load_Glyph failed");
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        abort_with_message("FT_Get_Glyph failed");
    if (!rasterise_glyph(face->glyph->library, glyph, largest_glyph_side(face))) {
        // It draws nothing and moves the pen by nothing, as the codes without a glyph.
        FT_Done_Glyph(glyph);
        return {};
    }
    FT_BitmapGlyph bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);

    const int32_t paddedWidth = next_power_of_two(int32_t(bitmapGlyph->bitmap.width));
    const int32_t paddedHeight = next_power_of_two(int32_t(bitmapGlyph->bitmap.rows));
    const int32_t advance = int32_t(face->glyph->advance.x >> 6);
    upload_glyph_texture(textures[code], bitmapGlyph->bitmap, paddedWidth, paddedHeight);
    compile_glyph_list(listBase + code, textures[code], bitmapGlyph, paddedWidth, paddedHeight, advance);
    const bool inked = bitmapGlyph->bitmap.width > 0 && bitmapGlyph->bitmap.rows > 0;
    FT_Done_Glyph(glyph);
    return {float(advance), inked && glyphIndex != 0};
}
