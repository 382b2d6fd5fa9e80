/*
 * Implements the sound system's functions without any audio: each call adds a line of text to
 * SoundRecorder and returns success or a result the test has set there. Tests reset the recorder,
 * set the results they want, run the bank, then compare the recorded lines. Creating a sample and
 * playing also note whether the start had been waited for, which exposes calls made too early.
 */
#include "tests/sound/recording_sound_system.h"

#include <cstdio>

RecordingSoundSystem SoundRecorder;

// Has no state of its own; callers only need an address to pass around, and everything a test can
// see is in SoundRecorder.
struct SoundSystem {};

namespace {

SoundSystem TheSystem;

void record(const std::string& call)
{
    SoundRecorder.calls.push_back(call);
}

// A call that needs the started system.
void record_on_started(const std::string& call)
{
    // The prefix makes a premature call differ from the expected text, so an ordinary comparison
    // of calls catches it.
    record(SoundRecorder.waitedForStart ? call : "unready " + call);
}

std::string number_text(float value)
{
    char text[32];
    // %g drops trailing zeros, so 1.0f is recorded as "1" and 0.5f as "0.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}

void reset_sound_recorder()
{
    // Value initialisation zeroes the result codes and waitedForStart, while sampleBytes returns
    // to its one-second default.
    SoundRecorder = RecordingSoundSystem{};
}

int sound_system_create(SoundSystem** system)
{
    record("create");
    *system = &TheSystem;
    return SoundOk;
}

int sound_system_init(SoundSystem*, int maxChannels)
{
    record("init " + std::to_string(maxChannels));
    return SoundRecorder.initResult;
}

// Started at once: the bank's wait is what the tests watch.
int sound_system_start(SoundSystem*, int maxChannels)
{
    record("start " + std::to_string(maxChannels));
    // Succeeds even when initResult is a failure; that failure only comes out of
    // sound_system_wait_ready.
    return SoundOk;
}

int sound_system_wait_ready(SoundSystem*)
{
    SoundRecorder.waitedForStart = true;
    return SoundRecorder.initResult;
}

int sound_system_create_sample(SoundSystem*, const char* path, SoundSample** sample)
{
    record_on_started(std::string("create_sample ") + path);
    // On a failing result the caller's pointer is left as it was.
    if (SoundRecorder.sampleResult == SoundOk)
        *sample = new SoundSample{path};
    return SoundRecorder.sampleResult;
}

int sound_sample_length(SoundSample* sample, uint64_t* bytes, uint32_t* bytesPerSecond)
{
    record("length " + sample->path);
    *bytes = SoundRecorder.sampleBytes;
    *bytesPerSecond = RecordedBytesPerSecond;
    return SoundOk;
}

int sound_system_play(SoundSystem*, SoundSample* sample, bool paused, SoundVoice**)
{
    record_on_started("play " + (sample ? sample->path : std::string("nothing")) + (paused ? " paused" : ""));
    // No voice is handed back: the last parameter is never written.
    return sample ? SoundOk : SoundErrorInvalidArgument;
}

int sound_voice_is_playing(SoundVoice* voice, bool* playing)
{
    record(std::string("is_playing ") + voice->name);
    *playing = voice->playing;
    // The output is filled in even when voiceResult is a failure.
    return SoundRecorder.voiceResult;
}

int sound_voice_position_ms(SoundVoice* voice, uint32_t* positionMs)
{
    record(std::string("position ") + voice->name);
    *positionMs = voice->positionMs;
    return SoundRecorder.voiceResult;
}

int sound_voice_set_paused(SoundVoice* voice, bool paused)
{
    record(std::string("set_paused ") + voice->name + (paused ? " on" : " off"));
    return SoundRecorder.voiceResult;
}

int sound_voice_set_volume(SoundVoice* voice, float volume)
{
    record(std::string("set_volume ") + voice->name + " " + number_text(volume));
    return SoundRecorder.voiceResult;
}
