// Preloaded into a program to watch the frames it presents and the frames
// it runs without changing it:
// - PRESENT_LOG=FILE: every frame presented, by glXSwapBuffers, by
//   glXCopySubBufferMESA or by the program's own XShmPutImage (whatever the
//   parts copied or put), is timed (ns,
//   monotonic) and the times are written to FILE when the program exits;
// - FRAME_LOG=FILE: the same for every glutPostRedisplay, which a GLUT
//   program that runs a frame each time it is called back asks for once a
//   frame, whether or not the frame is drawn;
// - LOG_DT_AT=ADDRESS (hex, as nm prints it for the program's file):
//   each line also gets the 32-bit float at that address of the program as
//   it stood at the present or the request, for the game its frame clock's dt;
// - EXIT_AFTER_FIRST_PRESENT=1: the program ends right after its first
//   present, so that timing the whole process times its start-up;
// - WAKE_LOG=FILE: every nanosleep of the program's main thread that ran
//   its course, timed as it returns: a frame pacer's wake-ups, the edges of
//   its frames.

#include <GL/glx.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

struct LogLine {
    long long timeNs;
    float watched; // the float at LOG_DT_AT, 0 without it
};

struct EventLog {
    const char* path; // where it goes at exit; none without its variable
    std::vector<LogLine> records;
};

EventLog* new_log(const char* variable)
{
    auto* log = new EventLog{std::getenv(variable), {}};
    log->records.reserve(1 << 16);
    return log;
}

// Made on first use and never freed, so that they outlive every exit handler.
EventLog& present_log()
{
    static EventLog* log = new_log("PRESENT_LOG");
    return *log;
}

EventLog& frame_log()
{
    static EventLog* log = new_log("FRAME_LOG");
    return *log;
}

EventLog& wake_log()
{
    static EventLog* log = new_log("WAKE_LOG");
    return *log;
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
    const char* address = std::getenv("LOG_DT_AT");
    if (!address)
        return nullptr;
    ElfW(Addr) bias = 0;
    dl_iterate_phdr(take_program_bias, &bias);
    return reinterpret_cast<const float*>(bias + std::strtoull(address, nullptr, 16));
}

void write_log(const EventLog& log)
{
    if (!log.path)
        return;
    if (FILE* file = std::fopen(log.path, "w")) {
        for (const LogLine& record : log.records)
            std::fprintf(file, "%lld %.3f\n", record.timeNs, record.watched);
        std::fclose(file);
    }
}

void write_logs()
{
    write_log(present_log());
    write_log(frame_log());
    write_log(wake_log());
}

void note(EventLog& log)
{
    static const float* watched = [] {
        std::atexit(write_logs);
        return watched_float();
    }();
    if (!log.path)
        return;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    log.records.push_back({now.tv_sec * 1000000000LL + now.tv_nsec, watched ? *watched : 0.0f});
}

template <typename Function>
Function next_definition(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The driver's own presents may put images themselves.
bool InsideGlxPresent = false;

void presented()
{
    if (std::getenv("EXIT_AFTER_FIRST_PRESENT")) {
        glXWaitGL();
        _exit(0);
    }
    note(present_log());
}

using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);
CopySubBuffer RealCopySubBuffer;

void copy_sub_buffer_and_note(Display* display, GLXDrawable drawable, int x, int y, int width, int height)
{
    InsideGlxPresent = true;
    RealCopySubBuffer(display, drawable, x, y, width, height);
    InsideGlxPresent = false;
    presented();
}

// A program finds glXCopySubBufferMESA by name; it is given one that notes its calls.
__GLXextFuncPtr noted_function(const GLubyte* name, __GLXextFuncPtr found)
{
    if (!found || std::strcmp(reinterpret_cast<const char*>(name), "glXCopySubBufferMESA") != 0)
        return found;
    RealCopySubBuffer = reinterpret_cast<CopySubBuffer>(found);
    return reinterpret_cast<__GLXextFuncPtr>(copy_sub_buffer_and_note);
}

}

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    static auto realSwap = next_definition<void (*)(Display*, GLXDrawable)>("glXSwapBuffers");
    InsideGlxPresent = true;
    realSwap(display, drawable);
    InsideGlxPresent = false;
    presented();
}

extern "C" Bool XShmPutImage(Display* display, Drawable drawable, GC context, XImage* image, int fromX, int fromY,
                             int toX, int toY, unsigned int width, unsigned int height, Bool sendEvent)
{
    static auto realPut = next_definition<Bool (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned int,
                                                   unsigned int, Bool)>("XShmPutImage");
    Bool put = realPut(display, drawable, context, image, fromX, fromY, toX, toY, width, height, sendEvent);
    if (!InsideGlxPresent)
        presented();
    return put;
}

extern "C" __GLXextFuncPtr glXGetProcAddressARB(const GLubyte* name)
{
    static auto real = next_definition<__GLXextFuncPtr (*)(const GLubyte*)>("glXGetProcAddressARB");
    return noted_function(name, real(name));
}

extern "C" __GLXextFuncPtr glXGetProcAddress(const GLubyte* name)
{
    static auto real = next_definition<__GLXextFuncPtr (*)(const GLubyte*)>("glXGetProcAddress");
    return noted_function(name, real(name));
}

extern "C" int nanosleep(const timespec* duration, timespec* remaining)
{
    static auto realSleep = next_definition<int (*)(const timespec*, timespec*)>("nanosleep");
    int result = realSleep(duration, remaining);
    // Other threads (the sound's, the driver's) sleep too; an interrupted sleep is taken up again.
    if (result == 0 && gettid() == getpid())
        note(wake_log());
    return result;
}

extern "C" void glutPostRedisplay()
{
    static auto realPost = next_definition<void (*)()>("glutPostRedisplay");
    realPost();
    note(frame_log());
}
