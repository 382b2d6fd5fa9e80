#define GL_GLEXT_PROTOTYPES
#include "gfx/offscreen_picture.h"

#include "gfx/gl_capabilities.h"
#include "gfx/texture_frame_buffer.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// Draws into the bound frame buffer of width x height pixels, as
// draw_into_texture describes; the window's drawing state is left as it was.
void draw_picture(int32_t width, int32_t height, const std::function<void()>& draw)
{
    // Restored by hand: Mesa's attribute stack gave back the colour set last.
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glPushAttrib(GL_VIEWPORT_BIT | GL_TRANSFORM_BIT | GL_COLOR_BUFFER_BIT);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0, width, 0, height);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // Opaque black, and the drawing leaves the alpha alone: the picture
    // stays opaque.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    draw();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    glColor4fv(colour);
}

}

Texture draw_into_texture(int32_t width, int32_t height, const std::function<void()>& draw)
{
    if (!gl_offers_frame_buffers())
        return Texture{};
    GLint windowBuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowBuffer);
    // Sampled as a loaded picture is.
    TextureFrameBuffer target;
    const bool made = make_texture_frame_buffer(target, width, height, GL_NEAREST);
    if (made) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.buffer);
        draw_picture(width, height, draw);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(windowBuffer));
    if (!made)
        return Texture{};
    Texture picture{target.texture, width, height, false};
    picture.frameBuffer = target.buffer;
    return picture;
}
