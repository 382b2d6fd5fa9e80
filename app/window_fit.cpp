#include "app/window_fit.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <numeric>

namespace {

// What a window manager's title bar and borders take, which nobody can ask
// before the window exists.
constexpr int FrameAllowanceX = 16;
constexpr int FrameAllowanceY = 48;

// _NET_WORKAREA's first desktop (x, y, width, height), when there is one.
bool work_area(Display* display, WindowExtent& area)
{
    Atom name = XInternAtom(display, "_NET_WORKAREA", True);
    if (name == None)
        return false;
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    bool found = XGetWindowProperty(display, DefaultRootWindow(display), name, 0, 4, False, XA_CARDINAL, &type,
                                    &format, &count, &remaining, &data) == Success &&
                 type == XA_CARDINAL && format == 32 && count == 4;
    if (found) {
        const long* values = reinterpret_cast<const long*>(data);
        area = {int(values[2]), int(values[3])};
    }
    if (data)
        XFree(data);
    return found && area.width > 0 && area.height > 0;
}

}

WindowExtent fit_window(WindowExtent frame, WindowExtent room)
{
    room.width -= FrameAllowanceX;
    room.height -= FrameAllowanceY;
    // A screen smaller than the allowance itself is not worth fitting to.
    if (room.width <= 0 || room.height <= 0 || (frame.width <= room.width && frame.height <= room.height))
        return frame;
    // Whole steps of the frame's shape, 4 x 3 pixels for 1024 x 768, so that no bar is left.
    int unit = std::gcd(frame.width, frame.height);
    int steps = std::min(room.width / (frame.width / unit), room.height / (frame.height / unit));
    return {steps * (frame.width / unit), steps * (frame.height / unit)};
}

WindowExtent opening_window_size(WindowExtent frame)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return frame;
    WindowExtent room{DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
    work_area(display, room);
    XCloseDisplay(display);
    return fit_window(frame, room);
}
