/*
 * Opens one double-buffered GLUT window per process and lets tests draw into its back buffer and
 * read pixels back, without entering the GLUT main loop or swapping buffers. The window must be
 * open before the other functions are called, since they work on the current GL context. A test
 * frame then starts with a clear, draws, and reads from the back buffer.
 */
#include "tests/support/gl_test_window.h"

#include "gfx/sprites.h"
#include "tests/support/keep_libraries_loaded.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int Width = int(FrameWidth);
constexpr int Height = int(FrameHeight);

bool WindowOpen;
char ProgramName[] = "tarmigo-test";

void draw_nothing() {}

// A test window opens only in the X server scripts/with-display started for
// the tests, never on the display of the person running them.
void insist_on_the_tests_own_display()
{
    const char* display = std::getenv("DISPLAY");
    const char* testDisplay = std::getenv("TARMIGO_TEST_DISPLAY");
    if (display && testDisplay && std::strcmp(display, testDisplay) == 0)
        return;
    std::fprintf(stderr, "This test opens a window: run it under scripts/with-display, "
                         "which gives it an X server of its own.\n");
    std::exit(1);
}
}

void open_test_window()
{
    if (WindowOpen)
        return;
    insist_on_the_tests_own_display();
    int argumentCount = 1;
    char* arguments[] = {ProgramName, nullptr};
    glutInit(&argumentCount, arguments);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_ALPHA);
    glutInitWindowSize(Width, Height);
    glutCreateWindow("tarmigo test");
    glutDisplayFunc(draw_nothing);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, Width, Height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, Width, 0, Height);
    glMatrixMode(GL_MODELVIEW);
    // This comes after the window is created, so that libraries loaded for the context are
    // included.
    keep_libraries_loaded();
    WindowOpen = true;
}

void begin_test_frame()
{
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The current colour outlasts a frame, and a tint left by an earlier test would colour
    // textures.
    glColor4f(1, 1, 1, 1);
}

Pixel read_pixel(int x, int y)
{
    Pixel pixel{};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

std::vector<Pixel> read_frame()
{
    std::vector<Pixel> pixels(size_t(Width) * size_t(Height));
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

GLuint make_test_texture(GLenum format, int width, int height, const uint8_t* texels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter needs mipmaps, and with only level 0 given the texture would
    // not be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // With the default alignment of 4, a 3-texel GL_RGB row of 9 bytes would be read as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, texels);
    return name;
}
