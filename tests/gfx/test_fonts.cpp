#include "tests/gfx/test_fonts.h"

#include "tests/support/child_process.h"

#include <gtest/gtest.h>

const char* const LiberationSansPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

namespace {

constexpr size_t TableCountOffset = 4;
constexpr size_t TableRecordsOffset = 12;
constexpr size_t TableRecordSize = 16;
constexpr size_t UnitsPerEmOffset = 18;   // in the head table

uint32_t big_endian_u32(const std::string& bytes, size_t at)
{
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

size_t table_offset(const std::string& font, const std::string& tag)
{
    const size_t tableCount = size_t(uint8_t(font[TableCountOffset])) << 8 | uint8_t(font[TableCountOffset + 1]);
    for (size_t table = 0; table < tableCount; ++table) {
        const size_t record = TableRecordsOffset + table * TableRecordSize;
        if (font.compare(record, 4, tag) == 0)
            return big_endian_u32(font, record + 8);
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
    const size_t field = table_offset(font, "head") + UnitsPerEmOffset;
    font[field] = char(unitsPerEm >> 8);
    font[field + 1] = char(unitsPerEm & 0xFF);
    return font;
}

std::string liberation_start(size_t length)
{
    return read_whole_file(LiberationSansPath).substr(0, length);
}

std::string mono_bdf_font()
{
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
    return font.erase(rows, font.find("ENDCHAR") - rows);
}

bool mono_glyph_pixel_set(int32_t column, int32_t row)
{
    return (MonoGlyphRowBits[row] >> (15 - column)) & 1;
}
