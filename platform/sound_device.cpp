#include "platform/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int DeviceFrequency = 44100;
constexpr int DeviceChannels = 2;
constexpr int DeviceChunkFrames = 1024; // 23 ms, short enough for a jump sound to feel immediate

// ALSA prints its own errors about a missing card on standard error, some
// eight lines, before our one line says the same.
void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

bool open_with_current_driver()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(DeviceFrequency, AUDIO_S16SYS, DeviceChannels, DeviceChunkFrames) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int bytes_per_second_of_open_device()
{
    int frequency = 0;
    Uint16 sampleFormat = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &sampleFormat, &channels);
    int bytesPerSample = (sampleFormat & 0xFF) / 8; // SDL keeps the sample's bit count in the low byte
    return frequency * channels * bytesPerSample;
}

}

bool open_sound_device(int& bytesPerSecond)
{
    snd_lib_error_set_handler(ignore_alsa_error);
    if (!open_with_current_driver()) {
        std::string reason = SDL_GetError();
        // SDL 1.2 offers its dummy driver only to a program that asks for it by name.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!open_with_current_driver())
            return false;
        std::fprintf(stderr, "Pas de carte son (%s) : le jeu reste muet.\n", reason.c_str());
    }
    bytesPerSecond = bytes_per_second_of_open_device();
    return true;
}
