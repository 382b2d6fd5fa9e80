#define GL_GLEXT_PROTOTYPES
#include "gfx/background_copy.h"

#include "gfx/gl_capabilities.h"
#include "gfx/sprites.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace {

GLuint CopyBuffer; // 0 until made
GLuint CopyPixels;
DrawCall CopiedCall; // what the copy shows, once made
bool CopyMade = false;

bool same_picture(const DrawCall& a, const DrawCall& b)
{
    return a.kind == b.kind && a.texture == b.texture && a.x == b.x && a.y == b.y && a.width == b.width &&
           a.height == b.height && a.angle == b.angle;
}

// Of the frame's size and format (app/frame_target.cpp), so that the GL
// copies between the two without shading.
bool make_copy_buffer()
{
    glGenTextures(1, &CopyPixels);
    glBindTexture(GL_TEXTURE_2D, CopyPixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(FrameWidth), GLsizei(FrameHeight), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glGenFramebuffers(1, &CopyBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, CopyBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, CopyPixels, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        return true;
    glDeleteFramebuffers(1, &CopyBuffer);
    glDeleteTextures(1, &CopyPixels);
    CopyBuffer = 0;
    return false;
}

// Drawn as the frame would draw it, with the same viewport and projection.
bool copy_drawn(const DrawCall& background, GLuint frameBuffer)
{
    if (CopyMade && same_picture(CopiedCall, background))
        return true;
    if (CopyBuffer == 0 && !make_copy_buffer()) {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, CopyBuffer);
    draw_sprite_call(background);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    CopiedCall = background;
    CopyMade = true;
    return true;
}

}

bool restore_background(const DrawCall& background, const PixelArea* areas, int count)
{
    if (!gl_offers_frame_buffers())
        return false;
    GLint frameBuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &frameBuffer);
    if (frameBuffer == 0)
        return false;
    // A scissored copy is shaded like a drawing.
    GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    bool restored = copy_drawn(background, GLuint(frameBuffer));
    if (restored) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, CopyBuffer);
        for (int index = 0; index < count; ++index) {
            const PixelArea& area = areas[index];
            glBlitFramebuffer(area.left, area.bottom, area.right, area.top, area.left, area.bottom, area.right,
                              area.top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(frameBuffer));
    }
    if (scissored)
        glEnable(GL_SCISSOR_TEST);
    return restored;
}
