// hold-keycode KEYCODE MS: presses the key of that X keycode with XTest,
// holds it MS milliseconds and lets it go, whatever the keyboard map says
// the key types.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 3) {
        std::fprintf(stderr, "usage: hold-keycode KEYCODE MS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "hold-keycode: no X display\n");
        return 2;
    }
    unsigned keycode = unsigned(std::atoi(arguments[1]));
    XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(arguments[2])));
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
