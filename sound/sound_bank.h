#pragma once
// The sound bank: the sound system, 500 numbered slots and their channel records.

#include "platform/sound_system.h"
#include "sound/sound_files.h"

#include <cstdint>
#include <string>

// Serviced every frame, though nothing in the game fills a record: play_sound keeps no channel.
struct SoundChannel {
    SoundVoice* channel; // null: the record is empty
    int32_t startMs;     // start position
    int32_t stopMs;      // position at which the channel is paused; 0: none
    int32_t fadeMs;      // linear fade-out ending at stopMs; 0: none
};

constexpr int SoundSlotCount = 500;

struct SoundBankRecord {
    SoundSystem* system;
    float volume;                         // master volume, 1.0
    SoundSample* sounds[SoundSlotCount];  // null: empty slot
    SoundChannel channels[SoundSlotCount];
};

extern SoundBankRecord SoundBank;

// Empties the bank and starts its sound system on a thread of its own.
void init_sound_bank();
// Waits until the sound system has started; a start that failed ends the
// process through check_fmod, on the caller's thread. Loading a sound waits
// first: nothing else reaches the system before a sound is loaded, as only
// a loaded sound plays and only a play fills a channel record.
void wait_for_sound_system(SoundBankRecord& bank);
void check_fmod(int result);
void load_sound(SoundBankRecord& bank, const std::string& path, int slot);
void play_sound(SoundBankRecord& bank, int slot);
void update_sound_channels(SoundBankRecord& bank);

// Loads the game's sounds (sound/sound_files.h) into their slots, in the list's order.
void load_game_sounds();
