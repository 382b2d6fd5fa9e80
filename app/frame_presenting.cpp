#include "app/frame_presenting.h"

#include "app/frame_scaling.h"
#include "gfx/draw_record.h"

#include <GL/freeglut.h>

namespace {

bool WindowNeedsFrame = true; // nothing presented yet

}

void begin_frame_drawing()
{
    open_draw_record();
}

void present_frame_if_changed()
{
    if (!WindowNeedsFrame && draw_record_unchanged()) {
        drop_draw_record();
        return;
    }
    WindowNeedsFrame = false;
    draw_into_frame();
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    draw_noted_calls();
    show_frame_in_window();
    glutSwapBuffers();
}

void window_lost_its_frame()
{
    WindowNeedsFrame = true;
}
