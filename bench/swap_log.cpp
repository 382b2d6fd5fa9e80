// Preloaded into a program to watch its buffer swaps without changing it:
// - SWAP_LOG=FILE: every glXSwapBuffers is timed (ns, monotonic) and the
//   times are written to FILE when the program exits;
// - SWAP_LOG_DT_AT=ADDRESS (hex, as nm prints it for the program's file):
//   each line also gets the 32-bit float at that address of the program as
//   it stood at the swap, for the game its frame clock's dt;
// - SWAP_EXIT_AFTER_FIRST=1: the program ends right after its first swap,
//   so that timing the whole process times its start-up.

#include <GL/glx.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

struct SwapRecord {
    long long timeNs;
    float watched; // the float at SWAP_LOG_DT_AT, 0 without it
};

std::vector<SwapRecord>& swap_records()
{
    static std::vector<SwapRecord>* records = [] {
        auto* made = new std::vector<SwapRecord>;
        made->reserve(1 << 16);
        return made;
    }();
    return *records;
}

// The first object dl_iterate_phdr reports is the program itself; its load
// bias turns a file address into a run-time one, for position-independent
// programs and others alike.
int take_program_bias(dl_phdr_info* info, size_t, void* bias)
{
    *static_cast<ElfW(Addr)*>(bias) = info->dlpi_addr;
    return 1;
}

const float* watched_float()
{
    const char* address = std::getenv("SWAP_LOG_DT_AT");
    if (!address)
        return nullptr;
    ElfW(Addr) bias = 0;
    dl_iterate_phdr(take_program_bias, &bias);
    return reinterpret_cast<const float*>(bias + std::strtoull(address, nullptr, 16));
}

void write_swap_log()
{
    const char* path = std::getenv("SWAP_LOG");
    if (!path)
        return;
    if (FILE* file = std::fopen(path, "w")) {
        for (const SwapRecord& record : swap_records())
            std::fprintf(file, "%lld %.3f\n", record.timeNs, record.watched);
        std::fclose(file);
    }
}

}

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    using SwapBuffers = void (*)(Display*, GLXDrawable);
    static const float* watched = watched_float();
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
    swap_records().push_back({now.tv_sec * 1000000000LL + now.tv_nsec, watched ? *watched : 0.0f});
}
