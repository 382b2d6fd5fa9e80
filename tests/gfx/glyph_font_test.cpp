/*
 * The font built by load_font is held against what FreeType itself renders, first texel by texel
 * in the textures and then pixel by pixel in the drawn frame. The suite loads one font of size 60
 * into FontTable[GameFont] once, and its tests share it, each starting from a new test frame.
 * Reference glyphs are made from the font's own face, so they come out at the size that loading
 * gave it. Tests that need another size or another order of loading use a font of their own. The
 * last two tests check the size rounding and the padding of texels by plain calls.
 */
#include "gfx/glyph_font.h"
#include "gfx/glyph_texels.h"
#include "gfx/text.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

#include FT_GLYPH_H

#include <cstdlib>

namespace {

const char* const FontPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// What FreeType itself makes of a code, to hold the font's textures against.
struct ReferenceGlyph {
    // Sizes and offsets are in whole pixels. left and top lead from the pen on the baseline to the
    // bitmap's top-left corner, top counting upwards.
    int32_t width, rows, left, top, advance;
    std::vector<uint8_t> coverage;   // width bytes a row
};

// Works at whatever size the face has at the time, so the face must come from a font already
// loaded. It loads into the face's single glyph slot, which replaces the glyph loaded there
// before.
ReferenceGlyph reference_glyph(FT_Face face, uint8_t code)
{
    EXPECT_EQ(FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_DEFAULT), 0);
    FT_Glyph glyph = nullptr;
    EXPECT_EQ(FT_Get_Glyph(face->glyph, &glyph), 0);
    // The last argument makes FreeType free the outline glyph and put the bitmap glyph in its
    // place. The cast below is therefore valid only after this call, and one FT_Done_Glyph at the
    // end is enough.
    FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1);
    FT_BitmapGlyph bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    // FreeType gives the advance in 64ths of a pixel, so the shift by 6 leaves whole pixels: 2240
    // becomes 35, and so does 2250.
    ReferenceGlyph reference{int32_t(bitmap->bitmap.width), int32_t(bitmap->bitmap.rows), bitmap->left,
                             bitmap->top, int32_t(face->glyph->advance.x >> 6), {}};
    // Rows lie pitch bytes apart, which may be more than the width, and the sign of pitch only
    // tells the direction of the rows. Copying width bytes of each drops the padding, so that row
    // * width + column finds a pixel in coverage.
    for (int32_t row = 0; row < reference.rows; ++row)
        for (int32_t column = 0; column < reference.width; ++column)
            reference.coverage.push_back(bitmap->bitmap.buffer[row * std::abs(bitmap->bitmap.pitch) + column]);
    FT_Done_Glyph(glyph);
    return reference;
}

bool is_power_of_two(int32_t value)
{
    // value & (value - 1) clears the lowest set bit, so only a power of two leaves nothing: 8 & 7
    // is 0, while 6 & 5 is 4. Zero would pass that test and is ruled out first.
    return value > 0 && (value & (value - 1)) == 0;
}

// Empty when the texture holds the coverage in both bytes of every texel and zero outside the bitmap.
std::string first_wrong_texel(const TextureImage& texture, const ReferenceGlyph& reference)
{
    // The loop runs over the texture, not the bitmap, so the padding to the right and below is
    // checked as well.
    for (int32_t row = 0; row < texture.height; ++row)
        for (int32_t column = 0; column < texture.width; ++column) {
            bool inside = column < reference.width && row < reference.rows;
            // The coverage may be indexed only inside the bitmap: beyond it the index would hit
            // another row or run past the end.
            uint8_t want = inside ? reference.coverage[size_t(row * reference.width + column)] : 0;
            // Read back as RGBA, a texel takes four bytes. The font's two bytes are looked for in
            // red, at 0, and in alpha, at 3.
            const uint8_t* texel = &texture.bytes[size_t(row * texture.width + column) * 4];
            if (texel[0] != want || texel[3] != want)
                return "column " + std::to_string(column) + " row " + std::to_string(row) + ": " +
                       std::to_string(texel[0]) + "/" + std::to_string(texel[3]) + " instead of " +
                       std::to_string(want);
        }
    return "";
}

// Checks every code's texture against FreeType's bitmap; returns how many
// glyphs were one pixel wide and several high.
int expect_textures_hold_the_bitmaps(const GlyphFont& font)
{
    int thinGlyphs = 0;
    // Codes 0 to 10 and 255 are left out, since they have no glyph; another test checks that they
    // advance by zero.
    for (int code = 11; code <= 254; ++code) {
        ReferenceGlyph reference = reference_glyph(font.face, uint8_t(code));
        EXPECT_EQ(font.advance[code], float(reference.advance)) << "code " << code;
        TextureImage texture = read_texture(font.textures[code], GL_RGBA);
        // A glyph without ink, such as the space, has an empty bitmap but still a texture of one
        // texel, so the bounds below start from 1 and not from 0.
        const int32_t atLeastWidth = std::max(reference.width, 1);
        const int32_t atLeastRows = std::max(reference.rows, 1);
        // Both bounds together allow only the smallest power of two that fits. For a width of 5, 8
        // passes and 16 fails, not being below 10; for a width of 8, only 8 itself passes.
        EXPECT_TRUE(is_power_of_two(texture.width) && texture.width >= atLeastWidth && texture.width < 2 * atLeastWidth)
            << "code " << code << " width " << texture.width << " for " << reference.width;
        EXPECT_TRUE(is_power_of_two(texture.height) && texture.height >= atLeastRows && texture.height < 2 * atLeastRows)
            << "code " << code << " height " << texture.height << " for " << reference.rows;
        if (reference.width == 1 && reference.rows > 1)
            ++thinGlyphs;
        EXPECT_EQ(first_wrong_texel(texture, reference), "") << "code " << code;
    }
    return thinGlyphs;
}

class GlyphFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The window comes first, because loading the font makes textures and display lists, which
        // need an OpenGL context.
        open_test_window();
        load_font(FontTable[GameFont], FontPath, 60);
    }
    void SetUp() override { begin_test_frame(); }

    static const GlyphFont& font() { return FontTable[GameFont]; }
};

TEST_F(GlyphFontTest, LoadingFillsTheRecord)
{
    EXPECT_EQ(font().loaded, 1);
    EXPECT_EQ(font().listsBuilt, 1);
    EXPECT_EQ(font().size, 60);
    EXPECT_NE(font().textures, nullptr);
    EXPECT_NE(font().listBase, 0u);
}

TEST_F(GlyphFontTest, OtherRecordsStayAsConstructed)
{
    // The other tests here load into fonts of their own and never into another entry of the table,
    // so this holds in whatever order they run.
    for (int entry = 0; entry < FontCount; ++entry) {
        if (entry == GameFont)
            continue;
        const GlyphFont& other = FontTable[entry];
        EXPECT_EQ(other.loaded, 0);
        EXPECT_EQ(other.listsBuilt, 0);
        EXPECT_EQ(other.textures, nullptr);
        EXPECT_EQ(other.advance[65], 0);
    }
}

TEST_F(GlyphFontTest, TexturesHoldTheBitmapsInPowerOfTwoSizes)
{
    expect_textures_hold_the_bitmaps(font());
}

TEST_F(GlyphFontTest, OneTexelWideGlyphsAreReadAsTwoByteRows)
{
    // Small enough for the thin strokes ('l', '|', 'i') to be one pixel wide.
    static GlyphFont small;
    // A row of one texel is two bytes long, less than the four-byte row alignment OpenGL assumes
    // by default, so an upload that kept the default would take wrong bytes from the second row
    // on. The count must be above zero, or the size would have given no such glyph and the case
    // would go untested.
    load_font(small, FontPath, 5);
    EXPECT_GT(expect_textures_hold_the_bitmaps(small), 0);
}

TEST_F(GlyphFontTest, EveryCharsetLetterGetsInk)
{
    ASSERT_EQ(GlyphCharset.size(), 106u);
    std::string letters(GlyphCharset);
    for (char letter : letters) {
        // char may be signed, and the accented letters lie above 127, so without the cast they
        // would give negative indices.
        const uint8_t code = uint8_t(letter);
        EXPECT_GT(font().advance[code], 0) << "code " << int(code);
        TextureImage texture = read_texture(font().textures[code], GL_RGBA);
        int inked = 0;
        for (size_t texel = 0; texel < texture.bytes.size() / 4; ++texel)
            inked += texture.bytes[texel * 4 + 3] > 0;
        EXPECT_GT(inked, 20) << "code " << int(code);
    }
}

// Loaded in two steps, the charset's glyphs and the space's first, the font
// ends as loaded at once: the same advances, and texts drawn the same.
TEST_F(GlyphFontTest, TheCharsetFirstThenTheOthersGiveTheFontLoadedAtOnce)
{
    static GlyphFont twoSteps; // held to the end, as the game holds its font
    load_font_charset(twoSteps, FontPath, 60);
    int charsetCodes = 0;
    for (int code = 0; code < 256; ++code) {
        // The space is asked for by itself because it is no member of the charset, as the count
        // below confirms.
        const bool first = code == ' ' || GlyphCharset.find(char(code)) != std::string_view::npos;
        charsetCodes += first;
        EXPECT_EQ(twoSteps.advance[code], first ? font().advance[code] : 0) << "code " << code;
    }
    // The loop counts codes, not letters, so the sum of 107 also shows that no letter stands twice
    // in the charset and that the space is not in it.
    EXPECT_EQ(charsetCodes, int(GlyphCharset.size()) + 1);
    // The literal is split after \xE8 because a hex escape takes in every hex digit that follows,
    // and the c of "ches" is one.
    const std::string charsetText = "Touches : Q Z D P et les 4 fl\xE8" "ches";
    draw_text(twoSteps, 40, 300, charsetText, 0.6f);
    const std::vector<uint8_t> drawnFirst = read_frame_rgb();
    begin_test_frame();
    draw_text(font(), 40, 300, charsetText, 0.6f);
    EXPECT_EQ(read_frame_rgb(), drawnFirst);

    build_other_glyphs(twoSteps);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(twoSteps.advance[code], font().advance[code]) << "code " << code;
    const std::string otherText = "\xA9 \xC9t\xE9 ~ \xD1";
    begin_test_frame();
    draw_text(twoSteps, 40, 300, otherText, 1);
    const std::vector<uint8_t> drawnAfter = read_frame_rgb();
    begin_test_frame();
    draw_text(font(), 40, 300, otherText, 1);
    EXPECT_EQ(read_frame_rgb(), drawnAfter);
    // At least one byte must differ from zero; otherwise two empty frames would have passed as
    // equal above.
    EXPECT_NE(std::count(drawnAfter.begin(), drawnAfter.end(), 0), std::ptrdiff_t(drawnAfter.size()));
}

TEST_F(GlyphFontTest, CodesWithoutGlyphAdvanceZeroAndDrawNothing)
{
    std::string codes;
    for (int code = 0; code <= 10; ++code) {
        EXPECT_EQ(font().advance[code], 0) << code;
        // Appending one char at a time lets the string hold the zero code too, which would end a
        // literal.
        codes += char(code);
    }
    EXPECT_EQ(font().advance[255], 0);
    codes += '\xFF';
    draw_text(font(), 100, 100, codes + "A", 1);
    std::vector<uint8_t> withA = read_frame_rgb();
    begin_test_frame();
    draw_text(font(), 100, 100, "A", 1);
    EXPECT_EQ(read_frame_rgb(), withA);   // same ink at the same place: the pen did not move
    begin_test_frame();
    draw_text(font(), 100, 100, codes, 1);
    std::vector<uint8_t> nothing = read_frame_rgb();
    EXPECT_EQ(std::count(nothing.begin(), nothing.end(), 0), std::ptrdiff_t(nothing.size()));
}

TEST_F(GlyphFontTest, SpaceHasAOneTexelTextureAndAnAdvance)
{
    TextureImage texture = read_texture(font().textures[' '], GL_RGBA);
    EXPECT_EQ(texture.width, 1);
    EXPECT_EQ(texture.height, 1);
    EXPECT_EQ(texture.bytes[3], 0);
    EXPECT_GT(font().advance[' '], 0);
}

TEST_F(GlyphFontTest, DrawnGlyphsSitOnTheBaselineAndThePenMovesByLeftPlusAdvance)
{
    const ReferenceGlyph e = reference_glyph(font().face, 0xE9);
    ASSERT_GT(e.width, 10);
    const int x = 200;
    const int y = 300;
    draw_text(font(), float(x), float(y), "\xE9\xE9", 1);
    // The pen moves by left plus advance, and each copy's ink starts left pixels after its pen.
    // With a left of 2 and an advance of 33, the pens stand at 200 and 235 and the ink starts at
    // 202 and 237.
    const int secondX = x + e.left + e.advance;
    for (int copyX : {x, secondX})
        for (int32_t row = 0; row < e.rows; ++row)
            for (int32_t column = 0; column < e.width; ++column) {
                // White text: the colour is the coverage, blended by the coverage again.
                int coverage = e.coverage[size_t(row * e.width + column)];
                // The bitmap's rows run downwards while y runs upwards. With a top of 45, row 0 is
                // read at 344, and the last row at y + top - rows.
                Pixel pixel = read_pixel(copyX + e.left + column, y + e.top - 1 - row);
                // A coverage of 128 gives 128 * 128 / 255 = 64. The tolerance of 2 leaves room for
                // rounding in the blending.
                ASSERT_NEAR(pixel.r, coverage * coverage / 255, 2)
                    << "copy at " << copyX << " column " << column << " row " << row;
            }
    // Nothing left of the first copy, under the box or above it.
    for (int row = y + e.top - e.rows - 3; row < y + e.top + 3; ++row)
        EXPECT_EQ(read_pixel(x + e.left - 1, row).r, 0) << row;
    // The bitmap fills the rows from y + top - rows to y + top - 1, so the two rows read here are
    // the first ones above and below it, along both copies.
    for (int column = x; column < secondX + e.left + e.width; ++column) {
        EXPECT_EQ(read_pixel(column, y + e.top).r, 0) << column;
        EXPECT_EQ(read_pixel(column, y + e.top - e.rows - 1).r, 0) << column;
    }
}

TEST(NextPowerOfTwo, RoundsUpToAtLeastOne)
{
    // Zero gives 1, exact powers stay as they are, and one more than a power goes to the next: 64
    // stays 64, 65 becomes 128.
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {17, 32}, {64, 64}, {65, 128}};
    for (auto [value, power] : cases)
        EXPECT_EQ(next_power_of_two(value), power) << value;
}

TEST(GlyphTexels, PadA5By17BitmapTo8By32)
{
    const int32_t pitch = 6;   // a row of the bitmap may be longer than its width
    std::vector<uint8_t> coverage(size_t(pitch) * 17);
    // The 102 bytes get the values 1 to 102, all different and none zero, so a shifted row, a
    // copied padding byte or a gap left at zero shows up.
    for (size_t index = 0; index < coverage.size(); ++index)
        coverage[index] = uint8_t(index + 1);
    std::vector<uint8_t> texels = glyph_texels(coverage.data(), 5, 17, pitch, 8, 32);
    ASSERT_EQ(texels.size(), 2u * 8u * 32u);
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 8; ++column) {
            // The source steps by pitch and the result by the padded width. Row 1, column 0 wants
            // coverage[6], which is 7, at bytes 16 and 17 of the texels.
            uint8_t want = row < 17 && column < 5 ? coverage[size_t(row * pitch + column)] : 0;
            size_t texel = size_t(row * 8 + column) * 2;
            ASSERT_EQ(texels[texel], want) << column << ", " << row;
            ASSERT_EQ(texels[texel + 1], want) << column << ", " << row;
        }
}

}
