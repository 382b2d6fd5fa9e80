#pragma once
// A small sound system: samples loaded from WAV files, played on channels
// of their own. Every call returns a result code, SoundOk on success.

#include <cstdint>

struct SoundSystem;   // the device and its channels
struct SoundSample;   // one loaded sound
struct SoundVoice;    // one channel playing a sample

constexpr int SoundOk = 0;
constexpr int SoundErrorInvalidArgument = 1; // a null handle, or a channel count below 1
constexpr int SoundErrorNotReady = 2;        // the system is not initialised, or already is
constexpr int SoundErrorDevice = 3;          // not even the silent device could be opened
constexpr int SoundErrorFile = 4;            // the file is not a sound the system can read
constexpr int SoundErrorNoFreeChannel = 5;   // every channel is busy
constexpr int SoundErrorTooLong = 6;         // a sound the system could read, longer than LongestWavMs

int sound_system_create(SoundSystem** system);
// Opens the sound device; without one, sound plays silently in real time.
int sound_system_init(SoundSystem* system, int maxChannels);
// The same init on a thread of its own, as opening a device can take long:
// the caller goes on at once, and makes no other call on the system until
// sound_system_wait_ready, which gives the init's result once it is done.
int sound_system_start(SoundSystem* system, int maxChannels);
int sound_system_wait_ready(SoundSystem* system);
int sound_system_create_sample(SoundSystem* system, const char* path, SoundSample** sample);
// How long the sample plays: its converted bytes, at the device's bytes a
// second, whole frames both, so that lengths add up exactly.
int sound_sample_length(SoundSample* sample, uint64_t* bytes, uint32_t* bytesPerSecond);
// Plays on a free channel; voice may be null when the caller keeps none.
// A voice names its channel: once the sample ends, a later play may reuse it.
int sound_system_play(SoundSystem* system, SoundSample* sample, bool paused, SoundVoice** voice);
// A paused voice is still playing.
int sound_voice_is_playing(SoundVoice* voice, bool* playing);
int sound_voice_position_ms(SoundVoice* voice, uint32_t* positionMs);
int sound_voice_set_paused(SoundVoice* voice, bool paused);
// 0 silent to 1 full; values outside are clamped.
int sound_voice_set_volume(SoundVoice* voice, float volume);
