/*
 * Lets the screens draw at WindowSize whatever the window's size, through an offscreen buffer when
 * the two differ. reshape_window records the window's size, which both later steps compare with
 * the frame's. draw_into_frame then binds the target, and show_frame_in_window scales the
 * offscreen buffer into the window. That last step reads from the binding draw_into_frame left, so
 * the two must run in this order.
 */
#include "app/frame_scaling.h"

#include "app/frame_place.h"
#include "app/frame_presenting.h"
#include "app/window.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/freeglut.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <algorithm>

namespace {

int WindowWidth, WindowHeight; // as drawn into, from the last reshape
GLuint OwnFrame;               // the frame buffer drawn into when scaled, 0 until needed

bool window_is_the_frame()
{
    return WindowWidth == WindowSize.width && WindowHeight == WindowSize.height;
}

void make_own_frame()
{
    GLuint colour;
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, WindowSize.width, WindowSize.height);
    glGenFramebuffers(1, &OwnFrame);
    glBindFramebuffer(GL_FRAMEBUFFER, OwnFrame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
}

}

void reshape_window(int width, int height)
{
    // A window larger than the GL can draw into crashes the software driver:
    // it is given back at the largest size the GL takes.
    GLint largest[2] = {0, 0};
    // The GL writes two values here, the largest width and the largest height.
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    WindowWidth = std::min(width, int(largest[0]));
    WindowHeight = std::min(height, int(largest[1]));
    if (WindowWidth != width || WindowHeight != height)
        glutReshapeWindow(WindowWidth, WindowHeight);
    glViewport(0, 0, WindowSize.width, WindowSize.height);
    window_lost_its_frame();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, WindowSize.width, 0, WindowSize.height);
}

void draw_into_frame()
{
    if (window_is_the_frame()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    // Made when first needed and reused after later resizes, since its storage is sized by
    // WindowSize and not by the window.
    if (OwnFrame == 0)
        make_own_frame();
    glBindFramebuffer(GL_FRAMEBUFFER, OwnFrame);
}

void show_frame_in_window()
{
    if (window_is_the_frame())
        return;
    // For example, a 640 x 480 frame in a 1000 x 600 window is placed at x = 100, y = 0, 800 x 600
    // pixels large.
    FramePlace place = place_frame(WindowWidth, WindowHeight, WindowSize.width, WindowSize.height);
    // Only the draw binding moves to the window; the read binding stays on OwnFrame, the source of
    // the blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The blit covers only the frame's place, so the bars beside it would keep old pixels without
    // this clear.
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, WindowSize.width, WindowSize.height, place.x, place.y, place.x + place.width,
                      place.y + place.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
