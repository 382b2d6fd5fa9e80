#include "platform/sound_stream_watch.h"

#include "platform/sound_device.h"
#include "platform/sound_mixer.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

std::mutex SoundDeviceLock;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto WatchEvery = std::chrono::milliseconds(250);
// The mixer runs every few milliseconds; under load it has been late by tens.
constexpr auto StalledAfter = std::chrono::milliseconds(500);
// A server started a moment ago takes more than a second to begin a stream.
constexpr auto StartingFor = std::chrono::seconds(3);
constexpr uint64_t MixesOfAStartedStream = 50;
constexpr auto OpenedAtMostEvery = std::chrono::seconds(2);

std::atomic<uint64_t> MixesDone; // counted on the mixing thread

void count_mix(void*, Uint8*, int)
{
    ++MixesDone;
}

enum class StreamState { Playing, Lost, Silent };

struct StreamWatch {
    int mixerChannels;
    StreamState state;
    uint64_t lastMixes = 0;
    uint64_t mixesAtOpening = 0;
    Clock::time_point lastMixSeen = Clock::now();
    Clock::time_point lastOpening = Clock::now() - OpenedAtMostEvery;
};

void watch_device(int mixerChannels)
{
    Mixer.allocateChannels(mixerChannels);
    Mixer.setPostMix(count_mix, nullptr);
}

void say(const char* what, const std::string& device)
{
    std::fprintf(stderr, what, device.c_str());
}

// The mixing stopped, or SDL stopped the device when its server went away.
bool stream_is_dead(StreamWatch& watch, bool& stuck)
{
    uint64_t mixes = MixesDone;
    Clock::time_point now = Clock::now();
    if (mixes != watch.lastMixes) {
        watch.lastMixes = mixes;
        watch.lastMixSeen = now;
    }
    stuck = SDL_GetAudioStatus() == SDL_AUDIO_PLAYING;
    bool started = mixes - watch.mixesAtOpening >= MixesOfAStartedStream;
    return !stuck || now - watch.lastMixSeen > (started ? StalledAfter : StartingFor);
}

// Opens a device again when one may answer and the last try is 2 s old.
bool device_is_back(StreamWatch& watch)
{
    if (Clock::now() - watch.lastOpening < OpenedAtMostEvery || !sound_device_may_return())
        return false;
    watch.lastOpening = Clock::now();
    std::lock_guard<std::mutex> hold(SoundDeviceLock);
    if (watch.state == StreamState::Silent)
        close_sound_device(false);
    if (reopen_sound_device()) {
        watch_device(watch.mixerChannels);
        return true;
    }
    if (watch.state == StreamState::Silent && reopen_silent_sound_device())
        watch_device(watch.mixerChannels);
    else
        watch.state = StreamState::Lost;
    return false;
}

void watch_stream(StreamWatch watch)
{
    while (true) {
        std::this_thread::sleep_for(WatchEvery);
        bool stuck = false;
        if (watch.state == StreamState::Playing && stream_is_dead(watch, stuck)) {
            std::string device = sound_device_name();
            {
                std::lock_guard<std::mutex> hold(SoundDeviceLock);
                close_sound_device(stuck);
            }
            say("Le son s'est interrompu (%s) : le jeu reste muet en attendant son retour.\n", device);
            watch.state = StreamState::Lost;
        } else if (watch.state != StreamState::Playing && device_is_back(watch)) {
            say("Le son revient (%s).\n", sound_device_name());
            watch.state = StreamState::Playing;
            watch.lastMixSeen = Clock::now();
            watch.mixesAtOpening = MixesDone;
        }
    }
}

}

void start_sound_stream_watch(int mixerChannels)
{
    watch_device(mixerChannels);
    StreamWatch watch{mixerChannels, sound_device_is_silent() ? StreamState::Silent : StreamState::Playing};
    // Never joined: the process ends with it, whatever it is waiting for.
    std::thread(watch_stream, watch).detach();
}
