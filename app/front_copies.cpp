/*
 * Finds out whether the GLX renderer is unaccelerated and can copy part of the back buffer to the
 * front, then makes those copies. front_copies_available also fills CopyToFront, so copy_to_front
 * may be called only after it has returned true.
 */
#include "app/front_copies.h"

#include "app/glx_extensions.h"

namespace {

constexpr int RendererAcceleratedAttribute = 0x8186; // GLX_RENDERER_ACCELERATED_MESA

using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);
using QueryRendererInteger = Bool (*)(int, unsigned int*);

CopySubBuffer CopyToFront; // null until found

bool renderer_is_unaccelerated(Display* display)
{
    if (!has_glx_extension(display, "GLX_MESA_query_renderer"))
        return false;
    auto query = glx_function<QueryRendererInteger>("glXQueryCurrentRendererIntegerMESA");
    // Starts at 1 so that only an explicit 0 from a successful query counts as unaccelerated.
    unsigned int accelerated = 1;
    return query && query(RendererAcceleratedAttribute, &accelerated) && accelerated == 0;
}

}

bool front_copies_available()
{
    // The lambda runs at the first call alone and its answer is kept: a first call without a
    // current context would settle on false for good.
    static const bool available = [] {
        Display* display = glXGetCurrentDisplay();
        if (!display || !renderer_is_unaccelerated(display) || !has_glx_extension(display, "GLX_MESA_copy_sub_buffer"))
            return false;
        CopyToFront = glx_function<CopySubBuffer>("glXCopySubBufferMESA");
        return CopyToFront != nullptr;
    }();
    return available;
}

void copy_to_front(const PixelArea& area)
{
    // The area holds edges while GLX takes a corner and a size: left 10 and right 30 give a width
    // of 20.
    CopyToFront(glXGetCurrentDisplay(), glXGetCurrentDrawable(), area.left, area.bottom, area.right - area.left,
                area.top - area.bottom);
}
