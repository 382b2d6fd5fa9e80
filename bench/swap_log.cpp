// Preloaded into a program to count its buffer swaps without changing it:
// every glXSwapBuffers is timed, and at exit the times (ns, monotonic) are
// written to the file named by SWAP_LOG.

#include <GL/glx.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

std::vector<long long>& swap_times()
{
    static std::vector<long long>* times = [] {
        auto* made = new std::vector<long long>;
        made->reserve(1 << 16);
        return made;
    }();
    return *times;
}

void write_swap_log()
{
    const char* path = std::getenv("SWAP_LOG");
    if (!path)
        return;
    if (FILE* file = std::fopen(path, "w")) {
        for (long long time : swap_times())
            std::fprintf(file, "%lld\n", time);
        std::fclose(file);
    }
}

}

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    using SwapBuffers = void (*)(Display*, GLXDrawable);
    static SwapBuffers realSwap = [] {
        std::atexit(write_swap_log);
        return reinterpret_cast<SwapBuffers>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    }();
    realSwap(display, drawable);
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    swap_times().push_back(now.tv_sec * 1000000000LL + now.tv_nsec);
}
