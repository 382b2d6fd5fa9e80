/*
 * Holds the one global SoundBank and turns a failing sound call into the end of the process.
 * init_sound_bank starts the device's init in the background, so load_sound waits for its result
 * before it touches the system; play_sound then needs no more than the slot array. The update path
 * polls each filled channel record to fade and stop its voice.
 */
#include "sound/sound_bank.h"

#include "common/common.h"
#include "platform/wav_header.h"

#include <cstdint>
#include <string>

SoundBankRecord SoundBank;

namespace {

constexpr int MaxChannels = 500;
// The game's own sounds last 7 s together; each may last 30 s (platform/wav_header.h).
constexpr uint64_t LongestGameSoundsSeconds = 60;

// The texts of a sound too long, naming the file and the limit as the pictures' do.
std::string too_long_sound_text(const std::string& path)
{
    return path + " : son trop long, plus de " + std::to_string(LongestWavMs / 1000) + " s";
}

std::string too_long_game_sounds_text(const std::string& path)
{
    return path + " : sons trop longs, plus de " + std::to_string(LongestGameSoundsSeconds) +
           " s pour tous les sons du jeu";
}

// Gives 0 for a voice that is not playing, and also while the stream watch holds the device, as
// the voice then reports that it is not playing.
int32_t playing_position_ms(SoundVoice* voice)
{
    bool playing = false;
    check_fmod(sound_voice_is_playing(voice, &playing));
    if (!playing)
        return 0;
    uint32_t position = 0;
    check_fmod(sound_voice_position_ms(voice, &position));
    return static_cast<int32_t>(position);
}

// With stopMs 5000 and fadeMs 1000, position 4750 leaves 250 ms and sets the volume to 0.25.
void service_channel(SoundChannel& record, float masterVolume)
{
    bool playing = false;
    check_fmod(sound_voice_is_playing(record.channel, &playing));
    if (!playing)
        return;
    int32_t position = playing_position_ms(record.channel);
    if (record.stopMs == 0)
        return;
    int32_t left = record.stopMs - position;
    if (record.fadeMs != 0 && left <= record.fadeMs)
        check_fmod(sound_voice_set_volume(record.channel, static_cast<float>(left) / static_cast<float>(record.fadeMs)));
    if (position >= record.stopMs) {
        // Pausing comes before the volume is restored, so the faded end is not heard at full
        // volume. The cleared stopMs makes later calls return early, as a paused voice still
        // counts as playing.
        check_fmod(sound_voice_set_paused(record.channel, true));
        record.startMs = 0;
        record.stopMs = 0;
        record.fadeMs = 0;
        check_fmod(sound_voice_set_volume(record.channel, masterVolume));
    }
}

}

void init_sound_bank()
{
    sound_system_create(&SoundBank.system);
    // This catches a refused start; a device that fails to open shows up in wait_for_sound_system.
    check_fmod(sound_system_start(SoundBank.system, MaxChannels));
    SoundBank.volume = 1.0f;
    for (SoundSample*& sound : SoundBank.sounds)
        sound = nullptr;
    for (SoundChannel& record : SoundBank.channels)
        record = SoundChannel{};
}

void check_fmod(int result)
{
    // The literal is split because \xE7 would otherwise take the following a as another hex digit.
    if (result != SoundOk)
        abort_with_message("Error FMOD mal cod\xE9 - CodeBlocks \xE7" "a pue.");
}

void wait_for_sound_system(SoundBankRecord& bank)
{
    check_fmod(sound_system_wait_ready(bank.system));
}

void load_sound(SoundBankRecord& bank, const std::string& path, int slot)
{
    wait_for_sound_system(bank);
    if (!file_exists(path))
        abort_with_message(path);
    // The slot is used as an index as it stands, so it must lie in 0 to SoundSlotCount - 1.
    int result = sound_system_create_sample(bank.system, path.c_str(), &bank.sounds[slot]);
    if (result == SoundErrorTooLong)
        abort_with_message(too_long_sound_text(path));
    check_fmod(result);
}

// The result is dropped: an empty slot, a busy device or a lack of free channels costs one sound,
// not the process.
void play_sound(SoundBankRecord& bank, int slot)
{
    if (slot < 0 || slot >= SoundSlotCount)
        return;
    // Nothing is kept: each request plays once on a channel of its own.
    sound_system_play(bank.system, bank.sounds[slot], false, nullptr);
}

void update_sound_channels(SoundBankRecord& bank)
{
    for (SoundChannel& record : bank.channels)
        if (record.channel)
            service_channel(record, bank.volume);
}

void load_game_sounds()
{
    uint64_t totalBytes = 0;
    for (const GameSoundFile& sound : GameSoundFiles) {
        load_sound(SoundBank, sound.file, sound.slot);
        // Each sound is bounded before the mixer converts it; the sum only once it is loaded.
        uint64_t bytes = 0;
        uint32_t bytesPerSecond = 0;
        check_fmod(sound_sample_length(SoundBank.sounds[sound.slot], &bytes, &bytesPerSecond));
        totalBytes += bytes;
        // Comparing bytes avoids a division: at 176400 bytes a second the limit is 10584000 bytes,
        // and exactly 60 s still passes.
        if (totalBytes > LongestGameSoundsSeconds * bytesPerSecond)
            abort_with_message(too_long_game_sounds_text(sound.file));
    }
}
