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
    set_sprite_blending(texture.transparent);
    float w = sx * float(texture.width);
    float h = sy * float(texture.height);
    draw_textured_quad(x + 0.5f * w, y + 0.5f * h, w, h, 0, angle, texture.name);
}

void draw_sprite_mirrored(const Texture& texture, float x, float y, float sx, float sy)
{
    set_sprite_blending(texture.transparent);
    float right = x + sx * float(texture.width);
    float top = y + sy * float(texture.height);
    if (texture.name != NoTexture)
        glBindTexture(GL_TEXTURE_2D, texture.name);
    // s = 0 on the right edge: the picture's left column ends up on the right.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(right, y, 0);
    glTexCoord2f(1, 1);
    glVertex3f(x, y, 0);
    glTexCoord2f(1, 0);
    glVertex3f(x, top, 0);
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
