#include "app/presenting/window_exposure.h"

#include <GL/glx.h>
#include <X11/Xlibint.h>

namespace {

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);

WireToEvent XlibsOwnConversion;
void (*OnExposure)();

// Xlib's hook for turning an event off the wire into an XEvent; it runs with
// the display locked, so it only passes the word on.
Bool convert_and_tell(Display* display, XEvent* event, xEvent* wire)
{
    Bool kept = XlibsOwnConversion(display, event, wire);
    OnExposure();
    return kept;
}

}

void call_on_window_exposure(void (*exposed)())
{
    OnExposure = exposed;
    XlibsOwnConversion = XESetWireToEvent(glXGetCurrentDisplay(), Expose, convert_and_tell);
}
