// Loaded into the game with LD_PRELOAD: writes to $X_CONNECTION_LOG a line
// for each X connection opened or closed, with the connection, and for each
// window created, each with the number of connections open after it:
// "open 0x5581f0 1", "window - 2", "close 0x5581f0 1". Both the game's own
// calls and GLUT's pass through here.

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

int OpenConnections;

template <typename Function>
Function next_definition(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void log_event(const char* event, const Display* display)
{
    const char* path = std::getenv("X_CONNECTION_LOG");
    if (!path)
        return;
    if (FILE* log = std::fopen(path, "a")) {
        if (display)
            std::fprintf(log, "%s %p %d\n", event, static_cast<const void*>(display), OpenConnections);
        else
            std::fprintf(log, "%s - %d\n", event, OpenConnections);
        std::fclose(log);
    }
}

}

extern "C" Display* XOpenDisplay(const char* name)
{
    static auto real = next_definition<Display* (*)(const char*)>("XOpenDisplay");
    Display* display = real(name);
    if (display)
        ++OpenConnections;
    log_event("open", display);
    return display;
}

extern "C" int XCloseDisplay(Display* display)
{
    static auto real = next_definition<int (*)(Display*)>("XCloseDisplay");
    --OpenConnections;
    log_event("close", display);
    return real(display);
}

extern "C" Window XCreateWindow(Display* display, Window parent, int x, int y, unsigned int width,
                                unsigned int height, unsigned int borderWidth, int depth, unsigned int windowClass,
                                Visual* visual, unsigned long valueMask, XSetWindowAttributes* attributes)
{
    static auto real = next_definition<Window (*)(Display*, Window, int, int, unsigned int, unsigned int,
                                                  unsigned int, int, unsigned int, Visual*, unsigned long,
                                                  XSetWindowAttributes*)>("XCreateWindow");
    Window window = real(display, parent, x, y, width, height, borderWidth, depth, windowClass, visual, valueMask,
                         attributes);
    log_event("window", nullptr);
    return window;
}
