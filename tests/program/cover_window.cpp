// cover-window X Y WIDTH HEIGHT: maps a magenta window titled "cover" at that
// place, above every other, as another program's window would lie over the
// game (tests/program/magenta_cover.h), until it is killed.

#include "tests/program/magenta_cover.h"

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
    Window window = make_magenta_cover(display, std::atoi(arguments[1]), std::atoi(arguments[2]),
                                       unsigned(std::atoi(arguments[3])), unsigned(std::atoi(arguments[4])));
    XStoreName(display, window, "cover");
    XMapRaised(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
