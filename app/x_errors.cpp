#include "app/x_errors.h"

#include "app/gl_driver_words.h"
#include "common/common.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <climits>
#include <cstdio>

namespace {

constexpr size_t MostDisplayNameBytesShown = 60;
constexpr size_t MostDetailBytesShown = 200;

struct RequestSpan {
    Display* display;
    unsigned long first; // serial numbers, both included
    unsigned long last;  // open while the frame is being shown
};

// An error comes back after its request, by the next round trip at the
// latest: the last few frames shown are enough to tell.
constexpr int SpansKept = 4;
RequestSpan ShownFrames[SpansKept];
int NextSpan;
void (*OnFrameLost)();

bool shows_a_frame(const XErrorEvent& error)
{
    for (const RequestSpan& span : ShownFrames)
        if (span.display == error.display && error.serial >= span.first && error.serial <= span.last)
            return true;
    return false;
}

int on_x_error(Display* display, XErrorEvent* error)
{
    if (shows_a_frame(*error)) {
        OnFrameLost();
        return 0;
    }
    char words[256] = "";
    XGetErrorText(display, error->error_code, words, sizeof words);
    char request[32];
    std::snprintf(request, sizeof request, "%d.%d", error->request_code, error->minor_code);
    // Standard error may be held aside while GLUT makes the window.
    release_gl_driver_words();
    // Without the exit handlers: freeglut's would wait on this very
    // connection, which Xlib holds locked while it tells of the error.
    abort_with_message_at_once(
        "Erreur de l'affichage " + printable_excerpt(DisplayString(display), MostDisplayNameBytesShown) + " (" +
        printable_excerpt(words, MostDetailBytesShown) + ", requ\xEAte " + request + ") : le jeu s'arr\xEAte");
}

int on_lost_connection(Display* display)
{
    release_gl_driver_words();
    abort_with_message_at_once("La connexion \xE0 l'affichage " +
                               printable_excerpt(DisplayString(display), MostDisplayNameBytesShown) +
                               " est perdue : le jeu s'arr\xEAte");
}

}

void route_x_errors(void (*windowLostItsFrame)())
{
    OnFrameLost = windowLostItsFrame;
    XSetErrorHandler(on_x_error);
    XSetIOErrorHandler(on_lost_connection);
}

void begin_showing_frame()
{
    Display* display = glXGetCurrentDisplay();
    // Xlib reads errors inside the copy or the swap, before the span is closed.
    ShownFrames[NextSpan] = {display, display ? NextRequest(display) : 0, ULONG_MAX};
}

void end_showing_frame()
{
    RequestSpan& span = ShownFrames[NextSpan];
    if (span.display)
        span.last = NextRequest(span.display) - 1;
    NextSpan = (NextSpan + 1) % SpansKept;
}
