// Font files as an attacker would make them: glyphs too large to rasterise
// or to keep, 1-bit bitmaps, fonts that load but draw nothing.

#include "gfx/glyph_bitmap.h"
#include "gfx/glyph_font.h"

#include "tests/gfx/test_fonts.h"
#include "tests/gfx/test_pictures.h"
#include "tests/support/child_process.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

#include FT_BITMAP_H
#include FT_OUTLINE_H

#include <filesystem>

namespace {

// Passed to rasterise_glyph as the limit in every test here. The bound is inclusive: a 320-pixel
// outline has to be kept and a 321-pixel one refused.
constexpr int32_t LargestSide = 320;   // 4 ems of the game's 80-pixel em
// 64 units make one pixel, so a 10-pixel side is written as 640 and a 320-pixel one as 20480.
constexpr long PixelUnits = 64;        // outline coordinates are 26.6 fixed point

class GlyphRaster : public ::testing::Test {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so the tests use library
    // without checking it. Glyphs are freed through the library's memory, so each must be released
    // before TearDown closes it.
    void SetUp() override { ASSERT_EQ(FT_Init_FreeType(&library), 0); }
    void TearDown() override { FT_Done_FreeType(library); }

    // A filled square, side pixels wide, its lower-left corner at (x, 0).
    FT_Glyph square_outline(long x, long side)
    {
        // FT_New_Glyph makes an empty outline glyph, and FT_Outline_New then fills the outline
        // inside it with room for 4 points and 1 contour. Because outline is a reference into the
        // glyph, the arrays belong to the glyph and FT_Done_Glyph frees them with it.
        FT_Glyph glyph = nullptr;
        EXPECT_EQ(FT_New_Glyph(library, FT_GLYPH_FORMAT_OUTLINE, &glyph), 0);
        FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
        EXPECT_EQ(FT_Outline_New(library, 4, 1, &outline), 0);
        // Listed in order around the square, since the contour joins the points in sequence and
        // closes from the last back to the first.
        const FT_Vector corners[4] = {{x, 0}, {x, side}, {x + side, side}, {x + side, 0}};
        for (int corner = 0; corner < 4; ++corner) {
            outline.points[corner] = {corners[corner].x * PixelUnits, corners[corner].y * PixelUnits};
            outline.tags[corner] = FT_CURVE_TAG_ON;
        }
        // A contour is stored as the index of its last point, so four points give 3.
        outline.contours[0] = 3;
        return glyph;
    }

    // A bitmap glyph of the given pixel kind, every byte of its buffer 0xA5.
    FT_Glyph bitmap_glyph(unsigned char pixelMode, unsigned width, unsigned rows, int pitch)
    {
        // pitch is the bytes in one row, not the pixels: 13 one-bit pixels need 2 bytes, so 5 rows
        // take 10. It must not be negative here. A pitch of 0 leaves the buffer empty, which gives
        // the glyph that has a size and a null pixel pointer.
        std::vector<unsigned char> buffer(size_t(pitch) * rows, 0xA5);
        FT_Bitmap source;
        FT_Bitmap_Init(&source);
        source.width = width;
        source.rows = rows;
        source.pitch = pitch;
        source.buffer = buffer.empty() ? nullptr : buffer.data();
        source.pixel_mode = pixelMode;
        source.num_grays = pixelMode == FT_PIXEL_MODE_GRAY ? 256 : 0;
        FT_Glyph glyph = nullptr;
        EXPECT_EQ(FT_New_Glyph(library, FT_GLYPH_FORMAT_BITMAP, &glyph), 0);
        // The copy gives the glyph pixels of its own, so the local buffer may go away when this
        // method returns.
        EXPECT_EQ(FT_Bitmap_Copy(library, &source, &reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap), 0);
        return glyph;
    }

    FT_Library library = nullptr;
};

// Runs rasterise_glyph over outlines and bitmaps on both sides of its limits. Whatever kind a kept
// glyph had before, it must come out as an 8-bit grey bitmap no wider than the limit.
TEST_F(GlyphRaster, KeepsOnlyGreyBitmapsOfBoundedSize)
{
    struct Case {
        const char* what;
        FT_Glyph glyph;
        bool kept;
    };
    // The pitches are the widths rounded up to whole bytes: 13 pixels take 2 bytes at 1 bit and 7
    // at 4 bits, and 321 pixels take 41 bytes at 1 bit. The glyphs are made while the array is
    // filled and released one by one in the loop.
    const Case cases[] = {
        {"a 10-pixel outline", square_outline(0, 10), true},
        {"an outline as large as allowed", square_outline(0, LargestSide), true},
        {"an outline one pixel too large", square_outline(0, LargestSide + 1), false},
        {"an outline 100000 pixels wide", square_outline(0, 100000), false},
        // Small, but beyond the coordinates the rasteriser takes: it refuses it.
        {"a small outline 40000 pixels away", square_outline(40000, 10), false},
        {"an 8-bit bitmap", bitmap_glyph(FT_PIXEL_MODE_GRAY, 13, 5, 13), true},
        {"a 1-bit bitmap", bitmap_glyph(FT_PIXEL_MODE_MONO, 13, 5, 2), true},
        {"a 4-bit bitmap", bitmap_glyph(FT_PIXEL_MODE_GRAY4, 13, 5, 7), true},
        {"a 1-bit bitmap too wide", bitmap_glyph(FT_PIXEL_MODE_MONO, LargestSide + 1, 1, 41), false},
        {"a colour bitmap", bitmap_glyph(FT_PIXEL_MODE_BGRA, 4, 4, 16), false},
        {"a 1-bit bitmap with a size and no pixels", bitmap_glyph(FT_PIXEL_MODE_MONO, 13, 5, 0), false},
    };
    for (const Case& c : cases) {
        // An outline glyph cannot turn into a bitmap in place, so the call puts another glyph in
        // this variable. From here on the variable, not c.glyph, is the one to inspect and free.
        FT_Glyph glyph = c.glyph;
        ASSERT_NE(glyph, nullptr) << c.what;
        EXPECT_EQ(rasterise_glyph(library, glyph, LargestSide), c.kept) << c.what;
        if (c.kept) {
            ASSERT_EQ(glyph->format, FT_GLYPH_FORMAT_BITMAP) << c.what;
            const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap;
            EXPECT_EQ(bitmap.pixel_mode, FT_PIXEL_MODE_GRAY) << c.what;
            EXPECT_LE(bitmap.width, unsigned(LargestSide)) << c.what;
            // Also rules out a negative pitch, so a reader can step through the rows forwards from
            // buffer.
            EXPECT_GE(bitmap.pitch, int(bitmap.width)) << c.what << ": rows of one byte a pixel";
        }
        // Runs for refused glyphs too: a false result still leaves the caller with a glyph to
        // release.
        FT_Done_Glyph(glyph);
    }
}

// A 1-bit pixel has to become 0 or 255, not 0 or 1, since a coverage of 1 in 255 would be all but
// invisible.
TEST_F(GlyphRaster, SpreadsOneBitPixelsToFullCoverage)
{
    FT_Glyph glyph = bitmap_glyph(FT_PIXEL_MODE_MONO, 13, 5, 2);
    ASSERT_TRUE(rasterise_glyph(library, glyph, LargestSide));
    const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap;
    ASSERT_EQ(bitmap.width, 13u);
    ASSERT_EQ(bitmap.rows, 5u);
    // The highest bit is the leftmost pixel. Column 2 shifts 0xA5 right by 5, giving 5, whose low
    // bit is set; column 1 shifts by 6, giving 2, whose low bit is clear. Column 8 starts the
    // row's second byte and so repeats column 0.
    for (unsigned row = 0; row < 5; ++row)
        for (unsigned column = 0; column < 13; ++column) {
            // 0xA5 bytes: the pixels 1 0 1 0 0 1 0 1, again from the ninth.
            const bool set = (0xA5 >> (7 - column % 8)) & 1;
            // Rows are stepped by pitch, not by width, since a row may be padded.
            EXPECT_EQ(bitmap.buffer[size_t(row) * size_t(bitmap.pitch) + column], set ? 255 : 0)
                << column << ", " << row;
        }
    FT_Done_Glyph(glyph);
}

// A reported failure means a normal exit with status 1 and the same text in both places, the one
// on standard error followed by a newline. The signal is printed to tell a crash from a wrong
// status.
void expect_ended_with(const ChildOutcome& outcome, const std::string& text, const std::string& what)
{
    EXPECT_TRUE(outcome.exited) << what << " (signal " << outcome.signal << ")";
    EXPECT_EQ(outcome.exitStatus, 1) << what;
    EXPECT_EQ(outcome.errorFile, text) << what;
    EXPECT_EQ(outcome.standardError, text + "\n") << what;
}

TEST(HostileFont, WithoutAUsableGlyphEndsWithAMessageNamingTheFile)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        // Every glyph scaled 128 times: about 10000 pixels on a side.
        {"units per em 16", liberation_with_units_per_em(16)},
        // The glyph outlines are cut off: every glyph loads, and is empty.
        {"the font cut after 250000 bytes", liberation_start(250000)},
        // Its one glyph has a size and no pixels: reading them once crashed.
        {"a bitmap font without rows", mono_bdf_font_without_rows()},
        // Every text would draw as empty boxes, the .notdef glyph having ink.
        {"no character map", liberation_without_character_map()},
        {"only a symbol character map", liberation_with_only_a_symbol_map()},
    };
    // One byte per accented letter: \xE8 is the Latin-1 e with a grave accent. The r after it is
    // no hexadecimal digit, so the escape ends there.
    const std::string text = "Images/arial.ttf : aucun caract\xE8re utilisable dans la police";
    for (const Case& c : cases) {
        // Loading ends the process, so each font needs its own child. The second callback has to
        // run before the first, because it writes the file that the first one loads.
        ChildOutcome outcome = run_in_child(
            [] {
                open_test_window();
                load_font(FontTable[GameFont], "Images/arial.ttf", 60);
            },
            [&] {
                std::filesystem::create_directory("Images");
                write_whole_file("Images/arial.ttf", c.bytes);
            });
        expect_ended_with(outcome, text, c.what);
    }
}

TEST(HostileFont, AOneBitBitmapFontGivesFullCoverageTextures)
{
    open_test_window();
    TemporaryDirectory directory;
    const std::string path = directory.path + "/mono.bdf";
    write_whole_file(path, mono_bdf_font());
    // Static storage starts the font zeroed and keeps it off the stack.
    static GlyphFont font;
    load_font(font, path, 60);

    EXPECT_EQ(font.advance['A'], 14);
    // The texture is larger than the glyph, so the loop below also checks that the texels around
    // the glyph stay fully transparent.
    TextureImage texture = read_texture(font.textures['A'], GL_RGBA);
    ASSERT_EQ(texture.width, 16);
    ASSERT_EQ(texture.height, 8);
    for (int32_t row = 0; row < texture.height; ++row)
        for (int32_t column = 0; column < texture.width; ++column) {
            // The bounds come first, so mono_glyph_pixel_set is asked only about pixels within the
            // glyph.
            const bool inside = column < MonoGlyphWidth && row < MonoGlyphRows;
            const uint8_t want = inside && mono_glyph_pixel_set(column, row) ? 255 : 0;
            // Four bytes a texel: column 3 of row 2 in a 16-wide texture starts at (2 * 16 + 3) *
            // 4 = 140. Red and alpha must both carry the coverage.
            const uint8_t* texel = &texture.bytes[size_t(row * texture.width + column) * 4];
            EXPECT_EQ(texel[0], want) << column << ", " << row;
            EXPECT_EQ(texel[3], want) << column << ", " << row;
        }
}

}
