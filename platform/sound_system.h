#pragma once
// A small sound system: samples loaded from WAV files, played on channels
// of their own. Every call returns a result code, SoundOk on success.

#include <cstdint>

struct SoundSystem;   // the device and its channels
struct SoundSample;   // one loaded sound
struct SoundVoice;    // one channel playing a sample

constexpr int SoundOk = 0;

int sound_system_create(SoundSystem** system);
int sound_system_init(SoundSystem* system, int maxChannels);
int sound_system_create_sample(SoundSystem* system, const char* path, SoundSample** sample);
// Plays on a free channel; voice may be null when the caller keeps none.
int sound_system_play(SoundSystem* system, SoundSample* sample, bool paused, SoundVoice** voice);
int sound_voice_is_playing(SoundVoice* voice, bool* playing);
int sound_voice_position_ms(SoundVoice* voice, uint32_t* positionMs);
int sound_voice_set_paused(SoundVoice* voice, bool paused);
int sound_voice_set_volume(SoundVoice* voice, float volume);
