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

// A picture the GL drew at the frame's size, drawn whole and upright where
// it was drawn: its own frame buffer holds the very pixels.
bool drawn_in_place(const DrawCall& background)
{
    return background.frameBuffer != 0 && background.kind == DrawKind::Sprite && background.angle == 0 &&
           background.width == FrameWidth && background.height == FrameHeight &&
           background.x == 0.5f * FrameWidth && background.y == 0.5f * FrameHeight;
}

bool whole_frame(const PixelArea* areas, int count)
{
    return count == 1 && areas[0].left <= 0 && areas[0].bottom <= 0 && areas[0].right >= int32_t(FrameWidth) &&
           areas[0].top >= int32_t(FrameHeight);
}

bool copy_holds(const DrawCall& background)
{
    return CopyMade && same_picture(CopiedCall, background);
}

// Drawn as the frame would draw it, with the same viewport and projection.
bool copy_drawn(const DrawCall& background, GLuint frameBuffer)
{
    if (copy_holds(background))
        return true;
    if (Copy.buffer == 0 && !make_texture_frame_buffer(Copy, int(FrameWidth), int(FrameHeight), GL_NEAREST)) {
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
    const bool inPlace = drawn_in_place(background);
    // Made for the whole frame, a copy would cost its drawing and a copy more.
    if (frameBuffer == 0 || (!inPlace && !copy_holds(background) && whole_frame(areas, count)))
        return false;
    // A scissored copy is shaded like a drawing.
    GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    bool restored = inPlace || copy_drawn(background, GLuint(frameBuffer));
    if (restored) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, inPlace ? background.frameBuffer : Copy.buffer);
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
