/*
 * Packs a line of text into one DrawCall with the current colour, and measures it by summing the
 * font's advance for each byte, which centring relies on.
 */
#include "gfx/text.h"

#include "gfx/draw_record.h"

void draw_text(const GlyphFont& font, float x, float y, const std::string& text, float scale)
{
    DrawCall call;
    call.kind = DrawKind::Text;
    call.font = &font;
    call.x = x;
    call.y = y;
    call.scale = scale;
    call.textLength = uint32_t(text.size());
    glGetFloatv(GL_CURRENT_COLOR, call.colour);
    draw_or_note(call, text.data());
}

float text_width(const GlyphFont& font, const std::string& text, float scale)
{
    float advances = 0;
    for (char byte : text)
        advances += font.advance[static_cast<unsigned char>(byte)];
    return scale * advances;
}

void draw_text_centred(const GlyphFont& font, float x, float y, const std::string& text, float scale)
{
    // The nominal size in points, not the em in pixels, sets the vertical shift.
    float width = text_width(font, text, scale);
    draw_text(font, x - width / 2, y - scale * float(font.size) / 2, text, scale);
}
