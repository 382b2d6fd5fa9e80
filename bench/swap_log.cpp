// Preloaded into a program to watch its buffer swaps without changing it:
// - SWAP_LOG=FILE: every glXSwapBuffers is timed (ns, monotonic) and the
//   times are written to FILE when the program exits;
// - SWAP_EXIT_AFTER_FIRST=1: the program ends right after its first swap,
//   so that timing the whole process times its start-up.

#include <GL/glx.h>
#include <dlfcn.h>
#include <unistd.h>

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
    if (std::getenv("SWAP_EXIT_AFTER_FIRST")) {
        glXWaitGL();
        _exit(0);
    }
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    swap_times().push_back(now.tv_sec * 1000000000LL + now.tv_nsec);
}
