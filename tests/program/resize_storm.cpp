// resize-storm WINDOW PER-SECOND SECONDS: resizes the window, as a second
// client, PER-SECOND times a second for SECONDS, between a small and a large
// size, as a user dragging an edge does.
// resize-storm WINDOW pairs COUNT: COUNT times, a large size, then 5 ms later
// a small one, 100 ms apart.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

void sleep_ms(long ms)
{
    timespec pause{ms / 1000, (ms % 1000) * 1000000};
    nanosleep(&pause, nullptr);
}

void resize(Display* display, Window window, unsigned width, unsigned height)
{
    XResizeWindow(display, window, width, height);
    XFlush(display);
}

}

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 4) {
        std::fprintf(stderr, "usage: resize-storm WINDOW PER-SECOND SECONDS | "
                             "resize-storm WINDOW pairs COUNT\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "resize-storm: no display\n");
        return 1;
    }
    const Window window = std::strtoul(arguments[1], nullptr, 0);
    if (std::strcmp(arguments[2], "pairs") == 0) {
        for (int pair = 0; pair < std::atoi(arguments[3]); ++pair) {
            resize(display, window, 1900, 1000);
            sleep_ms(5);
            resize(display, window, 200, 150);
            sleep_ms(100);
        }
    } else {
        const int perSecond = std::atoi(arguments[2]);
        const int steps = perSecond * std::atoi(arguments[3]);
        // Growing and shrinking by turns, as an edge dragged back and forth.
        for (int step = 0; step < steps; ++step) {
            const unsigned phase = unsigned(step % 40 < 20 ? step % 40 : 40 - step % 40);
            resize(display, window, 200 + phase * 85, 150 + phase * 42);
            sleep_ms(1000 / perSecond);
        }
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
