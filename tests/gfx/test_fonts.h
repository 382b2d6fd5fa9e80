#pragma once
// Font files for the font tests: the Liberation font with bytes changed,
// and a small 1-bit BDF font written here.

#include <cstdint>
#include <string>
#include <vector>

extern const char* const LiberationSansPath;

// The whole font with its head table's units per em replaced.
std::string liberation_with_units_per_em(uint16_t unitsPerEm);

// The font's first length bytes.
std::string liberation_start(size_t length);

// Fonts that map none of the game's characters, so that every code draws
// the .notdef box: one with a character map of no subtable and no glyph
// names (from which FreeType would make one), one whose only map is a
// (3,0) symbol map.
std::string liberation_without_character_map();
std::string liberation_with_only_a_symbol_map();

// A 1-bit bitmap font at 80 pixels per em (size 60 at 96 dpi) whose only
// glyph, for 'A', is MonoGlyphWidth x MonoGlyphRows pixels: a frame with
// every other pixel of its middle row set.
constexpr int32_t MonoGlyphWidth = 13;
constexpr int32_t MonoGlyphRows = 5;
std::string mono_bdf_font();
// The same font with the glyph's rows left out: FreeType gives it its size and no pixels.
std::string mono_bdf_font_without_rows();
// Whether pixel (column, row) of that glyph is set; row 0 is its top.
bool mono_glyph_pixel_set(int32_t column, int32_t row);
