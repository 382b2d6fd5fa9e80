#pragma once
// GLX extensions of the current context's display, found by name.

#include <GL/glx.h>

// Whether the display offers the extension (a whole name of its list).
bool has_glx_extension(Display* display, const char* name);

// An extension's function, which the caller may use once has_glx_extension says so.
template <typename Function>
Function glx_function(const char* name)
{
    return reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}
