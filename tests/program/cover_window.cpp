// cover-window X Y WIDTH HEIGHT: maps a magenta window titled "cover" at that
// place, above every other, as another program's window would lie over the
// game, and keeps it painted until it is killed. The window manager has no
// say (override-redirect), so that the window lies exactly where asked.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 5) {
        std::fprintf(stderr, "usage: cover-window X Y WIDTH HEIGHT\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cover-window: no display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    XColor magenta{};
    magenta.red = 0xFFFF;
    magenta.blue = 0xFFFF;
    XAllocColor(display, DefaultColormap(display, screen), &magenta);

    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = magenta.pixel;
    attributes.event_mask = ExposureMask;
    Window window = XCreateWindow(display, RootWindow(display, screen), std::atoi(arguments[1]),
                                  std::atoi(arguments[2]), unsigned(std::atoi(arguments[3])),
                                  unsigned(std::atoi(arguments[4])), 0, CopyFromParent, InputOutput, CopyFromParent,
                                  CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XStoreName(display, window, "cover");
    XMapRaised(display, window);
    // The server paints the background on every exposure by itself.
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
