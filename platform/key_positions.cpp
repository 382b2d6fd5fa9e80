#include "platform/key_positions.h"

#include "platform/keyboard_state.h"

#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>

namespace {

Display* PositionDisplay; // null until watched

void handle_key_event(XKeyEvent& event, bool down)
{
    int code = virtual_key_from_position(int(event.keycode));
    if (code == 0)
        return;
    // Whatever the character now, the release lets go of what the press held.
    if (!down) {
        keyboard_key_up(code, ByPosition);
        return;
    }
    // Keycode 38 types q on a French layout, which already gives Q, so the press is left alone. On
    // QWERTY it types a, so Q is held by position here.
    char character = 0;
    if (XLookupString(&event, &character, 1, nullptr, nullptr) == 1 &&
        virtual_key_from_character(static_cast<unsigned char>(character), (event.state & ControlMask) != 0) == code)
        return;
    keyboard_key_down(code, ByPosition);
}

}

void watch_key_positions()
{
    Display* display = glXGetCurrentDisplay();
    if (!display)
        return;
    PositionDisplay = XOpenDisplay(DisplayString(display));
    if (!PositionDisplay)
        return;
    // A held key then repeats as presses alone, which the keyboard state ignores.
    XkbSetDetectableAutoRepeat(PositionDisplay, True, nullptr);
    XSelectInput(PositionDisplay, glXGetCurrentDrawable(), KeyPressMask | KeyReleaseMask);
    // Sends the event selection now instead of leaving it buffered until the first XPending.
    XFlush(PositionDisplay);
}

void read_key_positions()
{
    if (!PositionDisplay)
        return;
    // XNextEvent would block on an empty queue, so it is called only while XPending reports an
    // event.
    while (XPending(PositionDisplay)) {
        XEvent event;
        XNextEvent(PositionDisplay, &event);
        if (event.type == KeyPress || event.type == KeyRelease)
            handle_key_event(event.xkey, event.type == KeyPress);
    }
}
