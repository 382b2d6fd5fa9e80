#include "platform/sound_server.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <chrono>
#include <cstdlib>

SoundServerReply sound_server_reply(int withinMs)
{
    using Clock = std::chrono::steady_clock;
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return SoundServerReply::Absent;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "tarmigo");
    SoundServerReply reply = SoundServerReply::Absent;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(withinMs);
        while (true) {
            pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                reply = SoundServerReply::Answers;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                reply = SoundServerReply::NoAnswer;
                break;
            }
            if (pa_mainloop_prepare(loop, int(left)) < 0 || pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
                break;
        }
    }
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return reply;
}

std::string sound_server_address()
{
    if (const char* server = std::getenv("PULSE_SERVER"))
        return server;
    if (const char* runtime = std::getenv("PULSE_RUNTIME_PATH"))
        return std::string("unix:") + runtime + "/native";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        return std::string("unix:") + runtime + "/pulse/native";
    return "unix:/run/pulse/native";
}
