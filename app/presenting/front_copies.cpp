/*
 * Copies rectangles of the window's back buffer to its front through GLX, where the renderer
 * reports itself unaccelerated. The availability check looks the copy function up once and keeps
 * it in a file-wide pointer, which the copying calls without testing it. So front_copies_available
 * must have returned true before copy_to_front runs.
 */
#include "app/presenting/front_copies.h"

#include "app/presenting/glx_extensions.h"

#include <algorithm>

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
    // Starts at 1 so that only a 0 written by the query counts as unaccelerated.
    unsigned int accelerated = 1;
    return query && query(RendererAcceleratedAttribute, &accelerated) && accelerated == 0;
}

// An area wholly outside comes out empty or inverted: in a window 800 wide, left 820 and right 900
// become 820 and 800, which copy_to_front skips.
PixelArea cut_to_window(PixelArea area, int32_t width, int32_t height)
{
    area.left = std::max(area.left, 0);
    area.bottom = std::max(area.bottom, 0);
    area.right = std::min(area.right, width);
    area.top = std::min(area.top, height);
    return area;
}

}

bool front_copies_available()
{
    static const bool available = [] {
        Display* display = glXGetCurrentDisplay();
        if (!display || !renderer_is_unaccelerated(display) || !has_glx_extension(display, "GLX_MESA_copy_sub_buffer"))
            return false;
        CopyToFront = glx_function<CopySubBuffer>("glXCopySubBufferMESA");
        return CopyToFront != nullptr;
    }();
    return available;
}

void copy_to_front(const PixelArea* areas, int count)
{
    Display* display = glXGetCurrentDisplay();
    GLXDrawable window = glXGetCurrentDrawable();
    Window root;
    int x, y;
    unsigned int width, height, border, depth;
    // Asked once per call, not per area; if it fails, nothing is copied.
    if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth))
        return;
    for (int index = 0; index < count; ++index) {
        PixelArea area = cut_to_window(areas[index], int32_t(width), int32_t(height));
        if (area.right > area.left && area.top > area.bottom)
            CopyToFront(display, window, area.left, area.bottom, area.right - area.left, area.top - area.bottom);
    }
}
