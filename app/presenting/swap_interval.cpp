/*
 * Sets a swap interval of 1 through the first of two GLX extensions that the display lists.
 */
#include "app/presenting/swap_interval.h"

#include "app/presenting/glx_extensions.h"

void request_swap_interval_one()
{
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable)
        return;
    if (has_glx_extension(display, "GLX_EXT_swap_control")) {
        if (auto swapInterval = glx_function<void (*)(Display*, GLXDrawable, int)>("glXSwapIntervalEXT"))
            swapInterval(display, drawable, 1);
    } else if (has_glx_extension(display, "GLX_MESA_swap_control")) {
        // Unlike the EXT function, this one takes no drawable and acts on the current context.
        if (auto swapInterval = glx_function<int (*)(unsigned int)>("glXSwapIntervalMESA"))
            swapInterval(1);
    }
}
