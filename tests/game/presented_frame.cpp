#include "tests/game/presented_frame.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xutil.h>

#include <fstream>

void show_window_whole()
{
    // GLUT leaves the position to X, which puts the window at (-1, -1).
    glutPositionWindow(0, 0);
    Display* display = glXGetCurrentDisplay();
    XWindowAttributes attributes{};
    do {
        glutMainLoopEvent();
        XGetWindowAttributes(display, glXGetCurrentDrawable(), &attributes);
    } while (attributes.map_state != IsViewable || attributes.x != 0 || attributes.y != 0);
}

void save_presented_frame(const std::string& path)
{
    Display* display = glXGetCurrentDisplay();
    XSync(display, False);
    XImage* image = XGetImage(display, glXGetCurrentDrawable(), 0, 0, 1024, 768, AllPlanes, ZPixmap);
    std::ofstream file(path, std::ios::binary);
    file << "P6\n1024 768\n255\n";
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            const char rgb[3] = {char((pixel & image->red_mask) >> 16), char((pixel & image->green_mask) >> 8),
                                 char(pixel & image->blue_mask)};
            file.write(rgb, 3);
        }
    XDestroyImage(image);
}
