// Preloaded into the real game: the monotonic clock steps back
// MONOTONIC_STEP_BACK_S seconds once MONOTONIC_STEP_AFTER_S seconds have
// passed, as a clock that a tool or a virtual machine sets does.

#include <dlfcn.h>

#include <cstdlib>
#include <ctime>

namespace {

using ClockGettime = int (*)(clockid_t, timespec*);

long seconds_from(const char* name)
{
    const char* text = std::getenv(name);
    return text ? std::atol(text) : 0;
}

}

extern "C" int clock_gettime(clockid_t clock, timespec* time)
{
    static const ClockGettime real = reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
    static const long stepAfter = seconds_from("MONOTONIC_STEP_AFTER_S");
    static const long stepBack = seconds_from("MONOTONIC_STEP_BACK_S");
    static long firstSecond = -1;
    const int result = real(clock, time);
    if (result != 0 || clock != CLOCK_MONOTONIC)
        return result;
    if (firstSecond < 0)
        firstSecond = time->tv_sec;
    if (time->tv_sec - firstSecond >= stepAfter)
        time->tv_sec -= stepBack;
    return result;
}
