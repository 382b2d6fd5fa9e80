#define GL_GLEXT_PROTOTYPES
#include "gfx/background_copy.h"

#include "gfx/call_drawing.h"
#include "gfx/frame_size.h"
#include "gfx/gl_capabilities.h"
#include "gfx/texture_frame_buffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace {

// Of the frame's size and format (app/presenting/frame_target.cpp), so that the GL
// copies between the two without shading.
TextureFrameBuffer Copy;
DrawCall CopiedCall; // what the copy shows, once made
bool CopyMade = false;

bool same_picture(const DrawCall& a, const DrawCall& b)
{
    return a.kind == b.kind && a.texture == b.texture && a.x == b.x && a.y == b.y && a.width == b.width &&
           a.height == b.height && a.angle == b.angle;
}

// Drawn as the frame would draw it, with the same viewport and projection.
bool copy_drawn(const DrawCall& background, GLuint frameBuffer)
{
    if (CopyMade && same_picture(CopiedCall, background))
        return true;
    if (Copy.buffer == 0 && !make_texture_frame_buffer(Copy, int(FrameWidth), int(FrameHeight))) {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, Copy.buffer);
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
        glBindFramebuffer(GL_READ_FRAMEBUFFER, Copy.buffer);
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
