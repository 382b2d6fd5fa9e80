/*
 * Sets a swap interval of 1 for the current GLX drawable, with its own helpers to find extensions
 * and their functions. The extension list is checked before a function is fetched, because
 * glXGetProcAddressARB may return an address even for a function the driver does not support.
 */
#include "app/swap_interval.h"

#include <GL/glx.h>

#include <cstring>

namespace {

bool has_glx_extension(Display* display, const char* name)
{
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!extensions)
        return false;
    size_t length = std::strlen(name);
    // After a partial match, such as a longer name that begins with this one, the search goes on
    // behind it.
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + length, name))
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    return false;
}

template <typename Function>
Function glx_function(const char* name)
{
    return reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

}

void request_swap_interval_one()
{
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    // With no context current there is nothing to set.
    if (!display || !drawable)
        return;
    if (has_glx_extension(display, "GLX_EXT_swap_control")) {
        if (auto swapInterval = glx_function<void (*)(Display*, GLXDrawable, int)>("glXSwapIntervalEXT"))
            swapInterval(display, drawable, 1);
    } else if (has_glx_extension(display, "GLX_MESA_swap_control")) {
        if (auto swapInterval = glx_function<int (*)(unsigned int)>("glXSwapIntervalMESA"))
            swapInterval(1);
    }
}
