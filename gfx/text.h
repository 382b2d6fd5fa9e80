#pragma once
// One line of text in a loaded glyph font, at a window pixel position.

#include "gfx/glyph_font.h"

#include <string>

// In the current colour.
void draw_text(const GlyphFont& font, float x, float y, const std::string& text, float scale);
float text_width(const GlyphFont& font, const std::string& text, float scale);
void draw_text_centred(const GlyphFont& font, float x, float y, const std::string& text, float scale);
