// Feeds arbitrary bytes to the WAV check, and whatever it accepts to the
// real mixer, the way the sound system loads a sound: the check must never
// read out of bounds, and nothing it lets through may crash the mixer.

#include "platform/wav_header.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!wav_is_safe_to_mix(data, size))
        return 0;
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1))
        Mix_FreeChunk(chunk);
    return 0;
}
