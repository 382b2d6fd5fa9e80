#include "app/window.h"

#include "app/frame_loop.h"

#include "platform/glut_keyboard.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cstdlib>

WindowSizeRecord WindowSize;

namespace {
char ProgramName[] = "myprogram";
}

void create_window(WindowSizeRecord& size, int width, int height, const std::string& title)
{
    int argumentCount = 1;
    char* arguments[] = {ProgramName, nullptr};
    glutInit(&argumentCount, arguments);
    // No depth buffer: nothing is depth-tested, and with one bound the software
    // rasteriser must shade every layer of a tile that an opaque quad covers.
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowSize(width, height);
    glutCreateWindow(title.c_str());
    size = {width, height};

    glutDisplayFunc(display_frame);
    glutReshapeFunc(reshape_window);
    attach_keyboard_to_window();

    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
}

void reshape_window(int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, WindowSize.width, 0, WindowSize.height);
}
