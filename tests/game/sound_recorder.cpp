/*
 * Replaces the sound system's functions with ones that make no sound and report success, while
 * noting what was played. The samples handed to the bank carry their slot number, so a play call
 * can turn the pointer it receives back into a slot and append it to the record that tests read.
 */
#include "tests/game/sound_recorder.h"

#include "sound/sound_bank.h"

#include <algorithm>

struct SoundSample {
    int slot;
};

namespace {

// These have static storage, so the pointers placed in the bank stay valid until the program ends.
SoundSample FakeSamples[SoundSlotCount];
std::vector<int> PlayedSlots;

}

void install_fake_sounds()
{
    for (const GameSoundFile& sound : GameSoundFiles) {
        FakeSamples[sound.slot].slot = sound.slot;
        SoundBank.sounds[sound.slot] = &FakeSamples[sound.slot];
    }
    forget_played_sounds();
}

void forget_played_sounds()
{
    PlayedSlots.clear();
}

const std::vector<int>& played_sounds()
{
    // This is the live record, not a snapshot: later plays show up in it and forgetting empties
    // it.
    return PlayedSlots;
}

int times_played(int slot)
{
    return int(std::count(PlayedSlots.begin(), PlayedSlots.end(), slot));
}

// The sound system as the bank sees it: only plays are of interest here.
int sound_system_create(SoundSystem** system)
{
    *system = nullptr;
    return SoundOk;
}

int sound_system_init(SoundSystem*, int)
{
    return SoundOk;
}

int sound_system_start(SoundSystem*, int)
{
    return SoundOk;
}

int sound_system_wait_ready(SoundSystem*)
{
    return SoundOk;
}

int sound_system_create_sample(SoundSystem*, const char*, SoundSample** sample)
{
    *sample = nullptr;
    return SoundOk;
}

int sound_sample_length(SoundSample*, uint64_t* bytes, uint32_t* bytesPerSecond)
{
    *bytes = 0;
    *bytesPerSecond = 176400;
    return SoundOk;
}

int sound_system_play(SoundSystem*, SoundSample* sample, bool, SoundVoice** voice)
{
    // A null sample is a slot the game leaves empty: recorded as 0 so that a test sees it.
    PlayedSlots.push_back(sample ? sample->slot : 0);
    // The caller may pass null when it does not want the voice.
    if (voice)
        *voice = nullptr;
    return SoundOk;
}

int sound_voice_is_playing(SoundVoice*, bool* playing)
{
    *playing = false;
    return SoundOk;
}

int sound_voice_position_ms(SoundVoice*, uint32_t* positionMs)
{
    *positionMs = 0;
    return SoundOk;
}

int sound_voice_set_paused(SoundVoice*, bool)
{
    return SoundOk;
}

int sound_voice_set_volume(SoundVoice*, float)
{
    return SoundOk;
}
