#include "app/window.h"

#include "app/desktop_settings.h"
#include "app/display_check.h"
#include "app/frame_loop.h"
#include "app/presenting/frame_presenting.h"
#include "app/presenting/frame_target.h"
#include "app/gl_driver_words.h"
#include "app/gl_version_check.h"
#include "app/glut_errors.h"
#include "app/rasteriser_threads.h"
#include "app/presenting/window_exposure.h"
#include "app/presenting/window_fit.h"
#include "app/window_identity.h"
#include "app/x_errors.h"
#include "platform/glut_keyboard.h"

#include <GL/freeglut.h>

WindowSizeRecord WindowSize;

namespace {

char ProgramName[] = "myprogram";

}

void create_window(WindowSizeRecord& size, int width, int height, const std::string& title)
{
    open_display_check();
    choose_rasteriser_threads();
    route_glut_errors();
    route_x_errors(window_lost_its_frame);
    hold_back_gl_driver_words();
    int argumentCount = 1;
    char* arguments[] = {ProgramName, nullptr};
    glutInit(&argumentCount, arguments);
    // No depth buffer: nothing is depth-tested, and with one bound the software
    // rasteriser must shade every layer of a tile that an opaque quad covers.
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    WindowExtent opening = opening_window_size({width, height}, desktop_scale(checked_display()));
    glutInitWindowSize(opening.width, opening.height);
    // Left to GLUT, a window that no manager places opens at -1, -1, its
    // top row and left column off the screen.
    if (!window_manager_runs(checked_display()))
        glutInitWindowPosition(0, 0);
    glutCreateWindow(title.c_str());
    release_gl_driver_words();
    close_display_check(); // GLUT's own connection keeps the server up from here on
    abort_unless_gl_draws();
    identify_window(title);
    size = {width, height};

    glutDisplayFunc(display_frame);
    glutReshapeFunc(reshape_window);
    call_on_window_exposure(window_lost_its_frame);
    attach_keyboard_to_window();

    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
}

void reshape_window(int width, int height)
{
    fit_frame_to_window(width, height);
    window_lost_its_frame();
}
