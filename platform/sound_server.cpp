/*
 * Tests whether a sound server accepts a client by running a private libpulse loop on the calling
 * thread, and separately builds the address to show for it. One deadline covers both the
 * connection and the question of the server's name. Callbacks run only while the loop is being
 * turned.
 */
#include "platform/sound_server.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

struct Probe {
    pa_mainloop* loop;
    pa_context* context;
    Clock::time_point deadline;
    SoundServerProbe result;
    bool named; // the server has said what it is
};

// One turn of the loop, for what time is left; false once it is up.
bool turn(Probe& probe)
{
    // In microseconds, as the loop expects: 300 ms gives at most 300000. Zero or less must stop
    // here, as a negative timeout would block without limit.
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(probe.deadline - Clock::now()).count();
    return left > 0 && pa_mainloop_prepare(probe.loop, int(left)) >= 0 && pa_mainloop_poll(probe.loop) >= 0 &&
           pa_mainloop_dispatch(probe.loop) >= 0;
}

void take_server_name(pa_context*, const pa_server_info* info, void* data)
{
    Probe& probe = *static_cast<Probe*>(data);
    probe.result.onPipeWire = info && info->server_name && std::strstr(info->server_name, "PipeWire");
    // Set even when info is null, so that a failed query ends the wait.
    probe.named = true;
}

void connect(Probe& probe)
{
    if (pa_context_connect(probe.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return;
    while (pa_context_get_state(probe.context) != PA_CONTEXT_READY) {
        // A refused connection ends here and keeps the initial Absent.
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(probe.context)))
            return;
        if (!turn(probe)) {
            probe.result.reply = SoundServerReply::NoAnswer;
            return;
        }
    }
    // Settled before the name is asked: if time runs out after this, the server still counts as
    // answering, with onPipeWire false.
    probe.result.reply = SoundServerReply::Answers;
    pa_operation* asking = pa_context_get_server_info(probe.context, take_server_name, &probe);
    while (asking && !probe.named && turn(probe)) {
    }
    if (asking)
        pa_operation_unref(asking);
}

}

SoundServerProbe probe_sound_server(int withinMs)
{
    Probe probe{pa_mainloop_new(), nullptr, Clock::now() + std::chrono::milliseconds(withinMs),
                SoundServerProbe{SoundServerReply::Absent, false}, false};
    if (!probe.loop)
        return probe.result;
    probe.context = pa_context_new(pa_mainloop_get_api(probe.loop), "tarmigo");
    if (probe.context) {
        connect(probe);
        pa_context_disconnect(probe.context);
        pa_context_unref(probe.context);
    }
    // Freed last, because the context works through this loop's API.
    pa_mainloop_free(probe.loop);
    return probe.result;
}

std::string sound_server_address()
{
    if (const char* server = std::getenv("PULSE_SERVER"))
        return server;
    if (const char* runtime = std::getenv("PULSE_RUNTIME_PATH"))
        return std::string("unix:") + runtime + "/native";
    // With /run/user/1000 this gives unix:/run/user/1000/pulse/native.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        return std::string("unix:") + runtime + "/pulse/native";
    return "unix:/run/pulse/native";
}
