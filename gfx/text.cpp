#include "gfx/text.h"

#include <GL/glu.h>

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

void draw_text_call(const DrawCall& call, const char* text)
{
    const GlyphFont& font = *call.font;
    // A projection of the viewport's pixels, whatever the caller uses.
    GLint viewport[4];
    glPushAttrib(GL_TRANSFORM_BIT);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(viewport[0], viewport[2], viewport[1], viewport[3]);
    glPopAttrib();

    glPushAttrib(GL_LIST_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT);
    glColor4fv(call.colour);
    // The glyphs' coverage times the text's colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glListBase(font.listBase);

    // (x, y) applies in viewport pixels, outside the caller's model-view and the scale.
    GLfloat scaled[16];
    glScalef(call.scale, call.scale, 1);
    glGetFloatv(GL_MODELVIEW_MATRIX, scaled);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(call.x, call.y, 0);
    glMultMatrixf(scaled);
    glCallLists(GLsizei(call.textLength), GL_UNSIGNED_BYTE, text);
    glPopMatrix();
    glPopAttrib();

    glPushAttrib(GL_TRANSFORM_BIT);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    // Sprites choose their own blending before each picture.
    glDisable(GL_BLEND);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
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
