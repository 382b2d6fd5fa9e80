#pragma once
// SDL_mixer, loaded when the sound system starts, on its own thread, rather
// than with the program: it brings some forty libraries of its own (MIDI,
// its synthesiser, other sound servers' clients) that the window and the
// first frame need not wait for. Only the functions the sound system calls.

#include <SDL_mixer.h>

struct SoundMixer {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_QuerySpec) querySpec;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_SetPostMix) setPostMix;
    decltype(&Mix_LoadWAV_RW) loadWavRw;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
    decltype(&Mix_RegisterEffect) registerEffect;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Playing) playing;
};

// Filled once by load_sound_mixer, before any device opens.
extern SoundMixer Mixer;

// Loads the library by its fixed name and fills the table. False, with a
// line on standard error, when the library or one of its functions is missing.
bool load_sound_mixer();
