/*
 * Makes the plain magenta window that covers the game, leaving it to the caller to map it.
 */
#include "tests/program/magenta_cover.h"

Window make_magenta_cover(Display* display, int x, int y, unsigned width, unsigned height)
{
    const int screen = DefaultScreen(display);
    XColor magenta{};
    magenta.red = 0xFFFF;
    magenta.blue = 0xFFFF;
    // Fills in magenta.pixel, which the background needs; green stays 0 from the initialiser.
    XAllocColor(display, DefaultColormap(display, screen), &magenta);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    // The server paints the background on every exposure by itself.
    attributes.background_pixel = magenta.pixel;
    // Only attributes named in the mask are read.
    return XCreateWindow(display, RootWindow(display, screen), x, y, width, height, 0, CopyFromParent, InputOutput,
                         CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
}
