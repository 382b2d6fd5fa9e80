#define GL_GLEXT_PROTOTYPES
#include "gfx/offscreen_picture.h"

#include "gfx/gl_capabilities.h"
#include "gfx/texture_upload.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t BandRows = 32;

// The bound frame buffer's rows come bottom first; a picture's top first.
// Copied into a new texture a band of rows at a time, each turned over on
// the way, so that no copy of the whole picture is held beside the frame
// and the texture. Four bytes a pixel, as the buffer holds them: the GL
// copies such rows out and in again as they are, where three bytes a pixel
// are converted both ways.
GLuint copy_rows_top_first(int32_t width, int32_t height)
{
    GLuint picture = upload_texture(width, height, GL_RGBA8, GL_RGBA, nullptr, 4);
    const size_t rowBytes = size_t(4) * size_t(width);
    std::vector<uint8_t> band(rowBytes * size_t(BandRows));
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int32_t bottom = 0; bottom < height; bottom += BandRows) {
        const int32_t rows = std::min(BandRows, height - bottom);
        glReadPixels(0, bottom, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        for (int32_t top = 0, last = rows - 1; top < last; ++top, --last) {
            auto row = [&](int32_t index) { return band.begin() + long(rowBytes * size_t(index)); };
            std::swap_ranges(row(top), row(top + 1), row(last));
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height - bottom - rows, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    }
    glPopClientAttrib();
    return picture;
}

// Draws into the bound frame buffer of width x height pixels, as
// draw_into_texture describes, and returns what it drew as a new texture;
// the window's drawing state is left as it was.
GLuint draw_picture(int32_t width, int32_t height, void (*draw)())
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
    GLuint picture = copy_rows_top_first(width, height);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    glColor4fv(colour);
    return picture;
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
    const GLuint picture = complete ? draw_picture(width, height, draw) : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(windowBuffer));
    glDeleteFramebuffers(1, &buffer);
    glDeleteTextures(1, &target);
    if (!complete)
        return Texture{};
    return {picture, width, height, false};
}
