#define GL_GLEXT_PROTOTYPES
#include "gfx/offscreen_picture.h"

#include "gfx/gl_capabilities.h"
#include "gfx/texture_upload.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <vector>

namespace {

// The frame buffer's rows come bottom first; a picture's top first. Turned
// over in place, as the picture is as large as the frame. Four bytes a
// pixel, as the buffer holds them: the GL copies such rows out and in
// again as they are, where three bytes a pixel are converted both ways.
std::vector<uint8_t> read_rows_top_first(int32_t width, int32_t height)
{
    const size_t rowBytes = size_t(4) * size_t(width);
    std::vector<uint8_t> rows(rowBytes * size_t(height));
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glPopClientAttrib();
    for (int32_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rows.begin() + long(rowBytes * size_t(top)), rows.begin() + long(rowBytes * size_t(top + 1)),
                         rows.begin() + long(rowBytes * size_t(bottom)));
    return rows;
}

// Draws into the bound frame buffer of width x height pixels, as
// draw_into_texture describes, and returns its rows top first; the
// window's drawing state is left as it was.
std::vector<uint8_t> draw_rows_top_first(int32_t width, int32_t height, void (*draw)())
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
    // reads back opaque.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    draw();
    std::vector<uint8_t> rows = read_rows_top_first(width, height);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    glColor4fv(colour);
    return rows;
}

}

Texture draw_into_texture(int32_t width, int32_t height, void (*draw)())
{
    if (!gl_offers_frame_buffers())
        return Texture{};
    GLint windowBuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowBuffer);
    GLuint target = 0;
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint buffer = 0;
    glGenFramebuffers(1, &buffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    std::vector<uint8_t> pixels;
    if (complete)
        pixels = draw_rows_top_first(width, height, draw);
    // The frame it was drawn in goes before the picture is made: a frame's
    // size less held at once.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(windowBuffer));
    glDeleteFramebuffers(1, &buffer);
    glDeleteTextures(1, &target);
    if (!complete)
        return Texture{};
    return {upload_texture(width, height, GL_RGBA8, GL_RGBA, pixels.data(), 4), width, height, false};
}
