#include "platform/sound_system.h"

#include "platform/file_bytes.h"
#include "platform/sound_device.h"
#include "platform/sound_mixer.h"
#include "platform/sound_stream_watch.h"
#include "platform/wav_header.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

struct SoundVoice {
    int channel;                        // the mixer channel this voice names
    int bytesPerSecond;                 // of the device, to turn bytes into time
    std::atomic<uint64_t> bytesMixed{}; // counted on the mixing thread
};

struct SoundSample {
    Mix_Chunk* chunk;   // already converted to the device's format
    int bytesPerSecond; // of the device
};

struct SoundSystem {
    bool ready;
    std::vector<SoundVoice> voices; // one per mixer channel
    std::shared_future<int> init;   // the init on its own thread, once started
};

namespace {

// The file as far as its RIFF header says it goes, so that the mixer reads
// exactly the bytes that were checked; SoundErrorFile when that is no sound
// the mixer can take safely, SoundErrorTooLong when it lasts too long.
int read_checked_wav(const char* path, std::vector<uint8_t>& bytes)
{
    if (!read_file_bytes(path, 0, RiffHeaderSize, bytes))
        return SoundErrorFile;
    const uint64_t claimedLength = wav_claimed_length(bytes.data(), bytes.size());
    if (claimedLength == 0 || claimedLength > LargestWavFileBytes)
        return SoundErrorFile;
    if (!read_file_bytes(path, 0, claimedLength, bytes))
        return SoundErrorFile;
    bool tooLong = false;
    if (!wav_is_safe_to_mix(bytes.data(), bytes.size(), &tooLong))
        return tooLong ? SoundErrorTooLong : SoundErrorFile;
    return SoundOk;
}

// The game's thread never waits for the device: while the stream watch
// closes or opens it, a call finds the lock taken and does nothing.
std::unique_lock<std::mutex> device_if_free()
{
    return std::unique_lock<std::mutex>(SoundDeviceLock, std::try_to_lock);
}

// A mixer effect that only counts what the channel has played so far.
void count_mixed_bytes(int, void*, int length, void* voice)
{
    static_cast<SoundVoice*>(voice)->bytesMixed += static_cast<uint64_t>(length);
}

}

int sound_system_create(SoundSystem** system)
{
    if (!system)
        return SoundErrorInvalidArgument;
    *system = new SoundSystem{};
    return SoundOk;
}

int sound_system_init(SoundSystem* system, int maxChannels)
{
    if (!system || maxChannels < 1)
        return SoundErrorInvalidArgument;
    if (system->ready)
        return SoundErrorNotReady;
    int bytesPerSecond = 0;
    if (!load_sound_mixer() || !open_sound_device(bytesPerSecond))
        return SoundErrorDevice;
    // The mixer marks a paused channel with the tick count of the pause, and a
    // count of 0 reads as "not paused": let the first millisecond pass.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    start_sound_stream_watch(maxChannels);
    system->voices = std::vector<SoundVoice>(static_cast<size_t>(maxChannels));
    for (int channel = 0; channel < maxChannels; ++channel) {
        system->voices[channel].channel = channel;
        system->voices[channel].bytesPerSecond = bytesPerSecond;
    }
    system->ready = true;
    return SoundOk;
}

int sound_system_start(SoundSystem* system, int maxChannels)
{
    if (!system || maxChannels < 1)
        return SoundErrorInvalidArgument;
    if (system->ready || system->init.valid())
        return SoundErrorNotReady;
    // SDL itself starts on the caller's thread, before the init uses it on another.
    SDL_InitSubSystem(0);
    std::promise<int> result;
    system->init = result.get_future().share();
    // Never joined: an exit while a device is opening ends the init with the process.
    std::thread([system, maxChannels](std::promise<int> init) { init.set_value(sound_system_init(system, maxChannels)); },
                std::move(result))
        .detach();
    return SoundOk;
}

int sound_system_wait_ready(SoundSystem* system)
{
    if (!system)
        return SoundErrorInvalidArgument;
    if (!system->init.valid())
        return system->ready ? SoundOk : SoundErrorNotReady;
    return system->init.get();
}

int sound_system_create_sample(SoundSystem* system, const char* path, SoundSample** sample)
{
    if (!system || !path || !sample)
        return SoundErrorInvalidArgument;
    if (!system->ready)
        return SoundErrorNotReady;
    std::vector<uint8_t> bytes;
    if (int checked = read_checked_wav(path, bytes); checked != SoundOk)
        return checked;
    std::lock_guard<std::mutex> device(SoundDeviceLock); // the mixer converts to the open device's format
    Mix_Chunk* chunk = Mixer.loadWavRw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk)
        return SoundErrorFile;
    *sample = new SoundSample{chunk, system->voices[0].bytesPerSecond};
    return SoundOk;
}

int sound_sample_length(SoundSample* sample, uint64_t* bytes, uint32_t* bytesPerSecond)
{
    if (!sample || !bytes || !bytesPerSecond)
        return SoundErrorInvalidArgument;
    *bytes = sample->chunk->alen;
    *bytesPerSecond = static_cast<uint32_t>(sample->bytesPerSecond);
    return SoundOk;
}

int sound_system_play(SoundSystem* system, SoundSample* sample, bool paused, SoundVoice** voice)
{
    if (!system || !sample)
        return SoundErrorInvalidArgument;
    if (!system->ready)
        return SoundErrorNotReady;
    std::unique_lock<std::mutex> device = device_if_free();
    if (!device)
        return SoundErrorNoFreeChannel;
    // Held so that the mixing thread sees the new play only once it is counted.
    SDL_LockAudio();
    int channel = Mixer.playChannelTimed(-1, sample->chunk, 0, -1);
    if (channel >= 0) {
        SoundVoice& started = system->voices[channel];
        started.bytesMixed = 0;
        Mixer.volume(channel, MIX_MAX_VOLUME); // the last play on this channel may have faded it
        if (paused)
            Mixer.pause(channel);
        // The mixer drops a channel's effects when its sample ends, so each play registers anew.
        Mixer.registerEffect(channel, count_mixed_bytes, nullptr, &started);
    }
    SDL_UnlockAudio();
    if (channel < 0)
        return SoundErrorNoFreeChannel;
    if (voice)
        *voice = &system->voices[channel];
    return SoundOk;
}

int sound_voice_is_playing(SoundVoice* voice, bool* playing)
{
    if (!voice || !playing)
        return SoundErrorInvalidArgument;
    std::unique_lock<std::mutex> device = device_if_free();
    *playing = device && Mixer.playing(voice->channel) != 0;
    return SoundOk;
}

int sound_voice_position_ms(SoundVoice* voice, uint32_t* positionMs)
{
    if (!voice || !positionMs)
        return SoundErrorInvalidArgument;
    *positionMs = static_cast<uint32_t>(voice->bytesMixed * 1000 / static_cast<uint64_t>(voice->bytesPerSecond));
    return SoundOk;
}

int sound_voice_set_paused(SoundVoice* voice, bool paused)
{
    if (!voice)
        return SoundErrorInvalidArgument;
    std::unique_lock<std::mutex> device = device_if_free();
    if (!device)
        return SoundOk;
    if (paused)
        Mixer.pause(voice->channel);
    else
        Mixer.resume(voice->channel);
    return SoundOk;
}

int sound_voice_set_volume(SoundVoice* voice, float volume)
{
    if (!voice)
        return SoundErrorInvalidArgument;
    std::unique_lock<std::mutex> device = device_if_free();
    if (!device)
        return SoundOk;
    float clamped = std::fmin(std::fmax(volume, 0.0f), 1.0f); // fmax also turns NaN into 0
    Mixer.volume(voice->channel, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
    return SoundOk;
}
