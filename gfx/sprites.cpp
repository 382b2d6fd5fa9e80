#include "gfx/sprites.h"

#include <algorithm>

void set_sprite_blending(bool on)
{
    if (on) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

void draw_textured_quad(float cx, float cy, float w, float h, float z, float angle, GLuint textureName)
{
    if (textureName != NoTexture)
        glBindTexture(GL_TEXTURE_2D, textureName);
    glPushMatrix();
    glTranslated(cx, cy, z);
    glRotated(angle, 0, 0, 1);
    // t = 0 is the picture's top row, so it goes on the top edge.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(-0.5f * w, -0.5f * h, 0);
    glTexCoord2f(1, 1);
    glVertex3f(0.5f * w, -0.5f * h, 0);
    glTexCoord2f(1, 0);
    glVertex3f(0.5f * w, 0.5f * h, 0);
    glTexCoord2f(0, 0);
    glVertex3f(-0.5f * w, 0.5f * h, 0);
    glEnd();
    glPopMatrix();
}

void draw_sprite(const Texture& texture, float x, float y, float sx, float sy, float angle)
{
    DrawCall call;
    call.blended = texture.transparent;
    call.texture = texture.name;
    call.width = sx * float(texture.width);
    call.height = sy * float(texture.height);
    call.x = x + 0.5f * call.width;
    call.y = y + 0.5f * call.height;
    call.angle = angle;
    draw_or_note(call);
}

void draw_sprite_mirrored(const Texture& texture, float x, float y, float sx, float sy)
{
    DrawCall call;
    call.kind = DrawKind::MirroredSprite;
    call.blended = texture.transparent;
    call.texture = texture.name;
    call.x = x;
    call.y = y;
    call.width = sx * float(texture.width);
    call.height = sy * float(texture.height);
    draw_or_note(call);
}

void draw_sprite_call(const DrawCall& call)
{
    set_sprite_blending(call.blended);
    // Sprites are drawn in white: the texels alone are their colour, which
    // the software rasteriser reaches sooner than by multiplying by white.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    if (call.kind == DrawKind::Sprite) {
        draw_textured_quad(call.x, call.y, call.width, call.height, 0, call.angle, call.texture);
        return;
    }
    float right = call.x + call.width;
    float top = call.y + call.height;
    if (call.texture != NoTexture)
        glBindTexture(GL_TEXTURE_2D, call.texture);
    // s = 0 on the right edge: the picture's left column ends up on the right.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(right, call.y, 0);
    glTexCoord2f(1, 1);
    glVertex3f(call.x, call.y, 0);
    glTexCoord2f(1, 0);
    glVertex3f(call.x, top, 0);
    glTexCoord2f(0, 0);
    glVertex3f(right, top, 0);
    glEnd();
}

bool sprite_outside_frame(const Texture& texture, float x, float y, float sx, float sy)
{
    float w = sx * float(texture.width);
    float h = sy * float(texture.height);
    // An edge on the frame's border covers no pixel centre inside it.
    return std::max(x, x + w) <= 0 || std::min(x, x + w) >= FrameWidth || std::max(y, y + h) <= 0 ||
           std::min(y, y + h) >= FrameHeight;
}
