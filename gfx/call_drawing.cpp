#include "gfx/call_drawing.h"

#include "gfx/glyph_font.h"
#include "gfx/texture_table.h"

#include <GL/glu.h>

namespace {

void set_sprite_blending(bool on)
{
    if (on) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

// The t of the sprite's top edge and of its bottom edge: t = 0 is a loaded
// picture's top row, and the bottom row of a picture the GL drew.
struct RowEnds {
    float top, bottom;
};

RowEnds row_ends(const DrawCall& call)
{
    return call.frameBuffer != 0 ? RowEnds{1, 0} : RowEnds{0, 1};
}

void draw_textured_quad(const DrawCall& call)
{
    if (call.texture != NoTexture)
        glBindTexture(GL_TEXTURE_2D, call.texture);
    const float w = call.width, h = call.height;
    const RowEnds rows = row_ends(call);
    glPushMatrix();
    glTranslated(call.x, call.y, 0);
    glRotated(call.angle, 0, 0, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, rows.bottom);
    glVertex3f(-0.5f * w, -0.5f * h, 0);
    glTexCoord2f(1, rows.bottom);
    glVertex3f(0.5f * w, -0.5f * h, 0);
    glTexCoord2f(1, rows.top);
    glVertex3f(0.5f * w, 0.5f * h, 0);
    glTexCoord2f(0, rows.top);
    glVertex3f(-0.5f * w, 0.5f * h, 0);
    glEnd();
    glPopMatrix();
}

}

void draw_sprite_call(const DrawCall& call)
{
    set_sprite_blending(call.blended);
    // Sprites are drawn in white: the texels alone are their colour, which
    // the software rasteriser reaches sooner than by multiplying by white.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    if (call.kind == DrawKind::Sprite) {
        draw_textured_quad(call);
        return;
    }
    float right = call.x + call.width;
    float top = call.y + call.height;
    const RowEnds rows = row_ends(call);
    if (call.texture != NoTexture)
        glBindTexture(GL_TEXTURE_2D, call.texture);
    // s = 0 on the right edge: the picture's left column ends up on the right.
    glBegin(GL_QUADS);
    glTexCoord2f(0, rows.bottom);
    glVertex3f(right, call.y, 0);
    glTexCoord2f(1, rows.bottom);
    glVertex3f(call.x, call.y, 0);
    glTexCoord2f(1, rows.top);
    glVertex3f(call.x, top, 0);
    glTexCoord2f(0, rows.top);
    glVertex3f(right, top, 0);
    glEnd();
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
