#pragma once
// Glyph fonts: a TrueType face rasterised once into one texture and one
// display list per character code.

#include <GL/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <string_view>

// The characters the game's texts are written in, besides the space (Latin-1):
// !?#$%&'()*+,-./:;<=>[]@ A..Z a..z 0..9, the accented letters, a few signs, " and \.
constexpr std::string_view GlyphCharset =
    "!?#$%&'()*+,-./:;<=>[]@"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    "0123456789"
    "\xE9\xE8\xEE\xEA\xF4\xFB\xE2\xE0\xEF\xF9\xE7"
    "|{}\xB2\xA3_\xA7\xB5"
    "\"\\";

struct GlyphFont {
    uint8_t loaded = 0;                     // 1 once the face is open and sized
    int32_t size = 0;                       // nominal size in points
    float advance[256] = {};                // per code, whole pixels; 0 without a glyph
    GLuint* textures = nullptr;             // 255 texture names, one per code 0..254
    GLuint listBase = 0;                    // list of code c is listBase + c
    uint8_t listsBuilt = 0;                 // 1 once lists and names are reserved
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

constexpr int FontCount = 100;
constexpr int GameFont = 7;
extern GlyphFont FontTable[FontCount];

struct BuiltGlyph {
    float advance = 0;   // whole pixels; 0 when no glyph is made
    bool usable = false; // the font maps the code to a glyph of its own (not .notdef), and its bitmap has ink
};

// Ends the game with a message naming the file when the font has no usable
// glyph for any character of GlyphCharset.
void load_font(GlyphFont& font, const std::string& path, int size);
// The same with the glyphs of GlyphCharset and the space only, which the
// game's texts are written in, so that the first frame waits for fewer;
// build_other_glyphs then makes the others' (codes without a glyph until then).
void load_font_charset(GlyphFont& font, const std::string& path, int size);
void build_other_glyphs(GlyphFont& font);

enum class GlyphCodes {
    Charset, // GlyphCharset's and the space
    Others,
};
// Makes the glyphs of those codes, reserving the lists and texture names of
// every code first when they are not yet; the number of GlyphCharset's
// characters among them that got a usable glyph.
int build_glyph_lists(GlyphFont& font, GlyphCodes codes);
// A glyph too large, refused by the rasteriser or of pixels that are not
// grey levels is not made.
BuiltGlyph build_glyph(FT_Face face, uint8_t code, GLuint listBase, GLuint* textures);
