#include "app/window.h"

#include "app/display_check.h"
#include "app/frame_loop.h"
#include "app/frame_presenting.h"
#include "app/frame_target.h"
#include "app/gl_driver_words.h"
#include "app/glut_errors.h"
#include "app/rasteriser_threads.h"
#include "app/window_exposure.h"
#include "app/window_fit.h"
#include "app/window_identity.h"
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
    hold_back_gl_driver_words();
    int argumentCount = 1;
    char* arguments[] = {ProgramName, nullptr};
    glutInit(&argumentCount, arguments);
    // No depth buffer: nothing is depth-tested, and with one bound the software
    // rasteriser must shade every layer of a tile that an opaque quad covers.
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    WindowExtent opening = opening_window_size({width, height});
    glutInitWindowSize(opening.width, opening.height);
    glutCreateWindow(title.c_str());
    release_gl_driver_words();
    close_display_check(); // GLUT's own connection keeps the server up from here on
    identify_window();
    size = {width, height};

    glutDisplayFunc(display_frame);
    glutReshapeFunc(reshape_window);
    call_on_window_exposure(window_lost_its_frame);
    attach_keyboard_to_window();

    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
}
