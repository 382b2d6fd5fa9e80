/*
 * Builds font files in memory for tests. Most are the installed Liberation font read whole, with a
 * few 16-bit fields overwritten at offsets found through its table directory; the length never
 * changes in those, so the directory's offsets stay valid. The bitmap font is BDF text whose glyph
 * rows come from one table of bits, which mono_glyph_pixel_set also reads, so the expected pixels
 * and the file agree.
 */
#include "tests/gfx/test_fonts.h"

#include "platform/byte_order.h"

#include "tests/support/child_process.h"

#include <gtest/gtest.h>

const char* const LiberationSansPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

namespace {

constexpr size_t TableCountOffset = 4;
constexpr size_t TableRecordsOffset = 12;
constexpr size_t TableRecordSize = 16;
constexpr size_t UnitsPerEmOffset = 18;   // in the head table

// The pointer goes into the string's own storage, so it is valid only until the string is changed
// or destroyed.
const uint8_t* bytes_at(const std::string& font, size_t at)
{
    return reinterpret_cast<const uint8_t*>(font.data()) + at;
}

// A big-endian field written into the font at a byte offset.
void set_u16(std::string& font, size_t at, uint16_t value)
{
    font[at] = char(value >> 8);
    font[at + 1] = char(value & 0xFF);
}

// Walks the directory: each 16-byte record holds a 4-byte tag, a checksum, the table's offset and
// its length, so the offset is 8 bytes in. For the second record, at 28, it is read from byte 36.
// A missing tag records a test failure without stopping the caller, which goes on with 0.
size_t table_offset(const std::string& font, const std::string& tag)
{
    const size_t tableCount = big_endian_u16(bytes_at(font, TableCountOffset));
    for (size_t table = 0; table < tableCount; ++table) {
        const size_t record = TableRecordsOffset + table * TableRecordSize;
        if (font.compare(record, 4, tag) == 0)
            return big_endian_u32(bytes_at(font, record + 8));
    }
    ADD_FAILURE() << "no " << tag << " table";
    return 0;
}

// Rows of 13 pixels as BDF writes them: two hexadecimal bytes, the first pixel the highest bit.
const uint16_t MonoGlyphRowBits[MonoGlyphRows] = {0xFFF8, 0x8008, 0xAAA8, 0x8008, 0xFFF8};

}

std::string liberation_with_units_per_em(uint16_t unitsPerEm)
{
    std::string font = read_whole_file(LiberationSansPath);
    set_u16(font, table_offset(font, "head") + UnitsPerEmOffset, unitsPerEm);
    return font;
}

std::string liberation_without_character_map()
{
    std::string font = read_whole_file(LiberationSansPath);
    set_u16(font, table_offset(font, "cmap") + 2, 0);   // no subtable
    // Sets only the upper half of the table's 16.16 version number.
    set_u16(font, table_offset(font, "post"), 3);       // post table version 3: no glyph names
    return font;
}

std::string liberation_with_only_a_symbol_map()
{
    std::string font = read_whole_file(LiberationSansPath);
    const size_t map = table_offset(font, "cmap");
    // One encoding record, platform 3 and encoding 0, on the first subtable.
    set_u16(font, map + 2, 1);
    // The record's subtable offset, at map + 8, is kept, so the renamed record still leads to
    // existing data.
    set_u16(font, map + 4, 3);
    set_u16(font, map + 6, 0);
    return font;
}

std::string liberation_start(size_t length)
{
    // A length beyond the end of the font gives the whole font.
    return read_whole_file(LiberationSansPath).substr(0, length);
}

std::string mono_bdf_font()
{
    // The glyph box 13 x 5 is spelled out here and must change together with MonoGlyphWidth and
    // MonoGlyphRows. Size 60 at 96 dpi is 60 * 96 / 72 = 80 pixels.
    std::string font = "STARTFONT 2.1\n"
                       "FONT -tarmigo-test-medium-r-normal--80-600-96-96-c-140-iso8859-1\n"
                       "SIZE 60 96 96\n"
                       "FONTBOUNDINGBOX 13 5 0 0\n"
                       "STARTPROPERTIES 3\n"
                       "PIXEL_SIZE 80\n"
                       "CHARSET_REGISTRY \"ISO8859\"\n"
                       "CHARSET_ENCODING \"1\"\n"
                       "ENDPROPERTIES\n"
                       "CHARS 1\n"
                       "STARTCHAR A\n"
                       "ENCODING 65\n"
                       "SWIDTH 500 0\n"
                       "DWIDTH 14 0\n"
                       "BBX 13 5 0 0\n"
                       "BITMAP\n";
    for (uint16_t bits : MonoGlyphRowBits) {
        char row[8];
        std::snprintf(row, sizeof row, "%04X\n", unsigned(bits));
        font += row;
    }
    return font + "ENDCHAR\nENDFONT\n";
}

std::string mono_bdf_font_without_rows()
{
    std::string font = mono_bdf_font();
    const size_t rows = font.find("BITMAP\n");
    // Removes the BITMAP line as well as the rows, and keeps the BBX line that gives the glyph its
    // size.
    return font.erase(rows, font.find("ENDCHAR") - rows);
}

// Column 0 is bit 15 and column 12 is bit 3. In the middle row, 0xAAA8, columns 0, 2 and so on to
// 12 are set. The row must be 0..4; it is not checked.
bool mono_glyph_pixel_set(int32_t column, int32_t row)
{
    return (MonoGlyphRowBits[row] >> (15 - column)) & 1;
}
