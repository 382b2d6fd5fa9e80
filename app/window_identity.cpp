/*
 * Sets the properties on whichever window GLX has current, numbers going out as 32-bit cardinals
 * and the title as UTF-8 bytes.
 */
#include "app/window_identity.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

namespace {

// Writable arrays, since XClassHint's fields are plain char pointers, which a string literal
// cannot initialise.
char ResourceName[] = "tarmigo";
char ResourceClass[] = "Tarmigo";

// Each size: width, height, then its ARGB pixels, top row first. Xlib takes
// a property of 32-bit items as an array of long.
const unsigned long WindowIcon[] = {
#include "icons/window_icon.inc"
};

void set_cardinals(Display* display, Window window, const char* property, const unsigned long* items, int count)
{
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items), count);
}

std::string utf8_from_latin1(const std::string& text)
{
    std::string utf8;
    for (unsigned char byte : text) {
        if (byte < 0x80) {
            utf8 += char(byte);
        } else {
            // Latin-1 codes equal Unicode's, so two bytes always suffice: 0xE9 gives 0xC3, then
            // 0xA9.
            utf8 += char(0xC0 | (byte >> 6));
            utf8 += char(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

}

void identify_window(const std::string& title)
{
    Display* display = glXGetCurrentDisplay();
    Window window = glXGetCurrentDrawable();
    // With no GL context current both are null, and the window is left unmarked.
    if (!display || !window)
        return;
    XClassHint classHint = {ResourceName, ResourceClass};
    XSetClassHint(display, window, &classHint);
    // Widened from pid_t because Xlib reads a format 32 item as a whole long.
    const unsigned long processId = static_cast<unsigned long>(getpid());
    set_cardinals(display, window, "_NET_WM_PID", &processId, 1);
    set_cardinals(display, window, "_NET_WM_ICON", WindowIcon, int(sizeof WindowIcon / sizeof WindowIcon[0]));
    const std::string name = utf8_from_latin1(title);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(name.data()), int(name.size()));
    // Xlib buffers requests; this sends them now, without waiting for the server to handle them.
    XFlush(display);
}
