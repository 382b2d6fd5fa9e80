/*
 * Looks up the mixer's functions by name at run time and publishes them in one global table. The
 * lookups fill a local table, copied over only when all succeed, so after a failure Mixer keeps
 * its null pointers and must not be called through.
 */
#include "platform/sound_mixer.h"

#include <dlfcn.h>

#include <cstdio>

SoundMixer Mixer;

namespace {

constexpr const char* MixerLibrary = "libSDL_mixer-1.2.so.0";

template <typename Function>
bool take(void* library, const char* name, Function& function)
{
    // The cast trusts the field's type: a name paired with the wrong field would still load.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool take_all(void* library, SoundMixer& mixer)
{
    // Stops at the first missing function, so that dlerror still describes that one.
    return take(library, "Mix_OpenAudio", mixer.openAudio) && take(library, "Mix_CloseAudio", mixer.closeAudio) &&
           take(library, "Mix_QuerySpec", mixer.querySpec) &&
           take(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
           take(library, "Mix_SetPostMix", mixer.setPostMix) && take(library, "Mix_LoadWAV_RW", mixer.loadWavRw) &&
           take(library, "Mix_PlayChannelTimed", mixer.playChannelTimed) &&
           take(library, "Mix_RegisterEffect", mixer.registerEffect) && take(library, "Mix_Volume", mixer.volume) &&
           take(library, "Mix_Pause", mixer.pause) && take(library, "Mix_Resume", mixer.resume) &&
           take(library, "Mix_Playing", mixer.playing);
}

}

bool load_sound_mixer()
{
    // Never closed: the mixing thread runs its code until the process ends.
    void* library = dlopen(MixerLibrary, RTLD_NOW | RTLD_LOCAL);
    SoundMixer mixer{};
    if (library && take_all(library, mixer)) {
        Mixer = mixer;
        return true;
    }
    std::fprintf(stderr, "Impossible de charger SDL_mixer (%s).\n", dlerror());
    return false;
}
