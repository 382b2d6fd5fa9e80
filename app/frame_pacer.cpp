#include "app/frame_pacer.h"

#include <GL/glx.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace {

constexpr int64_t FramePeriodNs = 1000000000 / 60;

bool PacingStarted;
int64_t NextFrameNs;

int64_t monotonic_now_ns()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool has_glx_extension(Display* display, const char* name)
{
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!extensions)
        return false;
    size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + length, name))
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    return false;
}

void request_swap_interval_one()
{
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable)
        return;
    if (has_glx_extension(display, "GLX_EXT_swap_control")) {
        using SwapIntervalExt = void (*)(Display*, GLXDrawable, int);
        auto swapInterval = reinterpret_cast<SwapIntervalExt>(
            glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXSwapIntervalEXT")));
        if (swapInterval)
            swapInterval(display, drawable, 1);
    } else if (has_glx_extension(display, "GLX_MESA_swap_control")) {
        using SwapIntervalMesa = int (*)(unsigned int);
        auto swapInterval = reinterpret_cast<SwapIntervalMesa>(
            glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXSwapIntervalMESA")));
        if (swapInterval)
            swapInterval(1);
    }
}

void sleep_until(int64_t deadlineNs)
{
    timespec deadline{static_cast<time_t>(deadlineNs / 1000000000), static_cast<long>(deadlineNs % 1000000000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

}

void start_frame_pacing()
{
    request_swap_interval_one();
    PacingStarted = true;
    NextFrameNs = monotonic_now_ns();
}

void wait_for_next_frame()
{
    if (!PacingStarted)
        return;
    // The swap may already have waited for the display; sleeping then costs nothing.
    NextFrameNs += FramePeriodNs;
    int64_t now = monotonic_now_ns();
    // After a stall, start a fresh schedule instead of racing to catch up.
    if (now > NextFrameNs + FramePeriodNs)
        NextFrameNs = now;
    else
        sleep_until(NextFrameNs);
}
