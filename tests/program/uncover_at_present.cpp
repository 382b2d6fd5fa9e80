// Preloaded into the game: a second X client that covers the game's window
// and uncovers it at the very moment a frame is shown in part, so that the
// window's Expose reaches the game while it presents, and the parts it does
// not copy are left to be drawn again. Driven through files in the folder
// COVER_CONTROL, at the game's presents (glXSwapBuffers, glXCopySubBufferMESA
// found by name, or the game's own XShmPutImage):
// - COVER_CONTROL/cover: after the present, a magenta override-redirect
//   window is mapped over the game's window but for its last column (a
//   window wholly covered gets no frames from freeglut at all); the file
//   becomes "covered";
// - COVER_CONTROL/uncover: right before the next copy of part of the
//   window, that window is unmapped, the server told at once; the file
//   becomes "uncovered".

#include "tests/program/magenta_cover.h"

#include <GL/glx.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

Display* CoverDisplay; // this client's own connection, once opened
Window Cover;          // 0 until made

std::string control_file(const char* name)
{
    const char* folder = std::getenv("COVER_CONTROL");
    return folder ? std::string(folder) + "/" + name : std::string();
}

// Renames COVER_CONTROL/asked to done when it is there.
bool take_request(const char* asked, const char* done)
{
    std::string request = control_file(asked);
    return !request.empty() && std::rename(request.c_str(), control_file(done).c_str()) == 0;
}

void make_cover(Display* gameDisplay, GLXDrawable game)
{
    CoverDisplay = XOpenDisplay(DisplayString(gameDisplay));
    if (!CoverDisplay)
        return;
    Window root = DefaultRootWindow(CoverDisplay);
    Window child;
    int x = 0, y = 0;
    XTranslateCoordinates(CoverDisplay, game, root, 0, 0, &x, &y, &child);
    XWindowAttributes gameAttributes;
    XGetWindowAttributes(CoverDisplay, game, &gameAttributes);
    Cover = make_magenta_cover(CoverDisplay, x, y, unsigned(gameAttributes.width - 1), unsigned(gameAttributes.height));
}

void uncover_if_asked()
{
    if (Cover && take_request("uncover", "uncovered")) {
        XUnmapWindow(CoverDisplay, Cover);
        XSync(CoverDisplay, False);

    }
}

void after_present(Display* display, GLXDrawable drawable)
{
    if (!take_request("cover", "covered"))
        return;
    if (!Cover)
        make_cover(display, drawable);
    if (Cover) {
        XMapRaised(CoverDisplay, Cover);
        XSync(CoverDisplay, False);
    }
}

template <typename Function>
Function next_definition(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void uncover_before_part(Display* display, Drawable drawable, int width, int height)
{
    XWindowAttributes window;
    if (XGetWindowAttributes(display, drawable, &window) && (width < window.width || height < window.height))
        uncover_if_asked();
}

// The driver's own presents may put images themselves.
bool InsideGlxPresent = false;

using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);
CopySubBuffer RealCopySubBuffer;

void copy_sub_buffer_between_covers(Display* display, GLXDrawable drawable, int x, int y, int width, int height)
{
    uncover_before_part(display, drawable, width, height);
    InsideGlxPresent = true;
    RealCopySubBuffer(display, drawable, x, y, width, height);
    InsideGlxPresent = false;
    after_present(display, drawable);
}

__GLXextFuncPtr watched_function(const GLubyte* name, __GLXextFuncPtr found)
{
    if (!found || std::strcmp(reinterpret_cast<const char*>(name), "glXCopySubBufferMESA") != 0)
        return found;
    RealCopySubBuffer = reinterpret_cast<CopySubBuffer>(found);
    return reinterpret_cast<__GLXextFuncPtr>(copy_sub_buffer_between_covers);
}

}

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    static auto realSwap = next_definition<void (*)(Display*, GLXDrawable)>("glXSwapBuffers");
    InsideGlxPresent = true;
    realSwap(display, drawable);
    InsideGlxPresent = false;
    after_present(display, drawable);
}

extern "C" Bool XShmPutImage(Display* display, Drawable drawable, GC context, XImage* image, int fromX, int fromY,
                             int toX, int toY, unsigned int width, unsigned int height, Bool sendEvent)
{
    static auto realPut = next_definition<Bool (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned int,
                                                   unsigned int, Bool)>("XShmPutImage");
    if (InsideGlxPresent)
        return realPut(display, drawable, context, image, fromX, fromY, toX, toY, width, height, sendEvent);
    uncover_before_part(display, drawable, int(width), int(height));
    Bool put = realPut(display, drawable, context, image, fromX, fromY, toX, toY, width, height, sendEvent);
    after_present(display, drawable);
    return put;
}

extern "C" __GLXextFuncPtr glXGetProcAddressARB(const GLubyte* name)
{
    static auto real = next_definition<__GLXextFuncPtr (*)(const GLubyte*)>("glXGetProcAddressARB");
    return watched_function(name, real(name));
}

extern "C" __GLXextFuncPtr glXGetProcAddress(const GLubyte* name)
{
    static auto real = next_definition<__GLXextFuncPtr (*)(const GLubyte*)>("glXGetProcAddress");
    return watched_function(name, real(name));
}
