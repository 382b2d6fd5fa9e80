#include "app/window.h"

#include "app/frame_loop.h"
#include "app/frame_presenting.h"
#include "app/frame_scaling.h"
#include "app/rasteriser_threads.h"
#include "app/window_exposure.h"
#include "app/window_fit.h"
#include "common/common.h"
#include "platform/glut_keyboard.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>

#include <cstdlib>

WindowSizeRecord WindowSize;

namespace {

char ProgramName[] = "myprogram";
constexpr size_t MostDisplayNameBytesShown = 60;

// Without a display freeglut ends the process with a line of its own and no
// ERROR.txt: ask the X server first.
void check_display()
{
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        abort_with_message("DISPLAY non d\xE9" "fini : la fen\xEAtre du jeu ne peut pas s'ouvrir");
    Display* display = XOpenDisplay(name);
    if (!display)
        abort_with_message("Affichage " + printable_excerpt(name, MostDisplayNameBytesShown) +
                           " inaccessible : la fen\xEAtre du jeu ne peut pas s'ouvrir");
    XCloseDisplay(display);
}

}

void create_window(WindowSizeRecord& size, int width, int height, const std::string& title)
{
    check_display();
    choose_rasteriser_threads();
    int argumentCount = 1;
    char* arguments[] = {ProgramName, nullptr};
    glutInit(&argumentCount, arguments);
    // No depth buffer: nothing is depth-tested, and with one bound the software
    // rasteriser must shade every layer of a tile that an opaque quad covers.
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    WindowExtent opening = opening_window_size({width, height});
    glutInitWindowSize(opening.width, opening.height);
    glutCreateWindow(title.c_str());
    size = {width, height};

    glutDisplayFunc(display_frame);
    glutReshapeFunc(reshape_window);
    call_on_window_exposure(window_lost_its_frame);
    attach_keyboard_to_window();

    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
}
