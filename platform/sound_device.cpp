#include "platform/sound_device.h"

#include "platform/sound_mixer.h"
#include "platform/sound_server.h"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int DeviceFrequency = 44100;
constexpr int DeviceChannels = 2;
// SDL 1.2 mixes half a chunk at a time and asks a sound server for two
// chunks in all. Beside a busy process on every CPU (docs/performance.md),
// on PulseAudio 384 frames (17 ms, a jump heard 19 ms after its key)
// underran in one run of 45 s in six, 256 in three of four; through
// PipeWire's stand-in 768 (35 ms) never, where 384 and 512 did. A card, or the driver the
// player names, keeps the 1024 of old: there was none to measure on.
constexpr int ServerChunkFrames = 384;
constexpr int PipeWireChunkFrames = 768;
constexpr int CardChunkFrames = 1024;
// A live server answers in a few milliseconds.
constexpr int ServerAnswerMs = 300;

struct DeviceFormat {
    int frequency;
    Uint16 sampleFormat;
    int channels;
    bool operator==(const DeviceFormat& other) const
    {
        return frequency == other.frequency && sampleFormat == other.sampleFormat && channels == other.channels;
    }
};

// The device is opened on a thread of its own, which may still run while
// the process ends, as the stream watch may: what needs a constructor is
// built on first use, and never destroyed.
struct OpenDevice {
    bool playerNamedDriver;   // SDL_AUDIODRIVER was set: that driver or none
    std::string playerDriver; // its value
    SoundServerProbe server;  // at the last try
    bool silent;              // the dummy driver stands in
    std::string name;         // the server's address, "carte son" or the driver's name
    DeviceFormat firstFormat; // what the loaded sounds were converted to
    std::vector<int> sockets; // the connections the device opened
};

OpenDevice& device_state()
{
    static OpenDevice* device = new OpenDevice{};
    return *device;
}

// ALSA prints its own errors about a missing card on standard error, some
// eight lines, before our one line says the same.
void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

std::vector<int> open_sockets()
{
    std::vector<int> sockets;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return sockets;
    while (dirent* entry = readdir(folder)) {
        struct stat status;
        int descriptor = std::atoi(entry->d_name);
        if (entry->d_name[0] != '.' && descriptor != dirfd(folder) && fstat(descriptor, &status) == 0 &&
            S_ISSOCK(status.st_mode))
            sockets.push_back(descriptor);
    }
    closedir(folder);
    return sockets;
}

DeviceFormat open_format()
{
    DeviceFormat format{};
    Mixer.querySpec(&format.frequency, &format.sampleFormat, &format.channels);
    return format;
}

// SDL's audio is started by hand rather than as a subsystem, so that
// SDL_Quit at exit leaves it alone: closing waits for the mixing thread,
// which a frozen server may hold for ever. Started so, SDL reads no
// SDL_AUDIODRIVER of its own: the driver is always named.
bool open_with_driver(const char* driver, int chunkFrames)
{
    std::vector<int> before = open_sockets();
    SDL_InitSubSystem(0); // starts SDL's tick count, which the mixer's pauses read
    if (SDL_AudioInit(driver) != 0)
        return false;
    if (Mixer.openAudio(DeviceFrequency, AUDIO_S16SYS, DeviceChannels, chunkFrames) != 0) {
        SDL_AudioQuit();
        return false;
    }
    device_state().sockets.clear();
    for (int descriptor : open_sockets())
        if (std::find(before.begin(), before.end(), descriptor) == before.end())
            device_state().sockets.push_back(descriptor);
    return true;
}

bool open_real_device()
{
    if (device_state().playerNamedDriver) {
        char name[32] = "";
        bool opened = open_with_driver(device_state().playerDriver.c_str(), CardChunkFrames);
        if (opened)
            device_state().name = SDL_AudioDriverName(name, sizeof name) ? name : "";
        return opened;
    }
    const SoundServerProbe& server = device_state().server = probe_sound_server(ServerAnswerMs);
    if (server.reply == SoundServerReply::Answers &&
        open_with_driver("pulse", server.onPipeWire ? PipeWireChunkFrames : ServerChunkFrames)) {
        device_state().name = sound_server_address();
        return true;
    }
    // On a desktop ALSA's default device goes through that server too, and
    // waits 30 s for one that does not answer.
    if (server.reply != SoundServerReply::NoAnswer && open_with_driver("alsa", CardChunkFrames)) {
        device_state().name = "carte son";
        return true;
    }
    return false;
}

// SDL 1.2 offers its dummy driver only to a program that asks for it by
// name in its environment. The player's own choice is put back, as a lost
// device is opened again by it; ours stays, the others being opened by
// name, so that the watch's thread never changes the environment.
bool open_silent_device()
{
    const std::string& playerDriver = device_state().playerDriver;
    if (playerDriver != "dummy")
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    bool opened = open_with_driver("dummy", CardChunkFrames);
    if (device_state().playerNamedDriver)
        setenv("SDL_AUDIODRIVER", playerDriver.c_str(), 1);
    device_state().silent = opened;
    return opened;
}

std::string no_device_line()
{
    if (device_state().playerNamedDriver)
        return std::string("Pas de carte son (") + SDL_GetError() + ") : le jeu reste muet.\n";
    std::string server = "Serveur de son injoignable (" + sound_server_address() + ")";
    if (device_state().server.reply == SoundServerReply::NoAnswer)
        return server + " : le jeu reste muet.\n";
    return server + " et pas de carte son : le jeu reste muet.\n";
}

}

bool open_sound_device(int& bytesPerSecond)
{
    snd_lib_error_set_handler(ignore_alsa_error);
    const char* playerDriver = std::getenv("SDL_AUDIODRIVER");
    device_state().playerNamedDriver = playerDriver != nullptr;
    device_state().playerDriver = playerDriver ? playerDriver : "";
    if (!open_real_device()) {
        std::string line = no_device_line();
        if (!open_silent_device())
            return false;
        std::fputs(line.c_str(), stderr);
    }
    device_state().firstFormat = open_format();
    const DeviceFormat& format = device_state().firstFormat;
    int bytesPerSample = (format.sampleFormat & 0xFF) / 8; // SDL keeps the sample's bit count in the low byte
    bytesPerSecond = format.frequency * format.channels * bytesPerSample;
    return true;
}

bool sound_device_is_silent()
{
    return device_state().silent;
}

std::string sound_device_name()
{
    return device_state().name;
}

void close_sound_device(bool stuck)
{
    if (stuck)
        for (int descriptor : device_state().sockets)
            shutdown(descriptor, SHUT_RDWR);
    device_state().sockets.clear();
    Mixer.closeAudio();
    SDL_AudioQuit();
    device_state().silent = false;
}

bool sound_device_may_return()
{
    // The player's own driver that failed at start is not tried again.
    if (device_state().playerNamedDriver)
        return !device_state().silent;
    return probe_sound_server(ServerAnswerMs).reply == SoundServerReply::Answers;
}

bool reopen_sound_device()
{
    if (!open_real_device())
        return false;
    if (open_format() == device_state().firstFormat)
        return true;
    close_sound_device(false);
    return false;
}

bool reopen_silent_sound_device()
{
    return open_silent_device() && open_format() == device_state().firstFormat;
}
