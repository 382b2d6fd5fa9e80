#pragma once
// A stand-in for the sound system that plays nothing: it records every call
// it receives, one line each, and hands back the results a test sets.

#include "platform/sound_system.h"

#include <string>
#include <vector>

struct SoundVoice {
    const char* name;    // shown in the recorded calls
    bool playing;
    uint32_t positionMs;
};

struct SoundSample {
    std::string path;
};

// The device's rate every sample's length is given at: 44.1 kHz 16-bit stereo.
constexpr uint32_t RecordedBytesPerSecond = 176400;

struct RecordingSoundSystem {
    std::vector<std::string> calls; // e.g. "is_playing a", "set_volume a 0.5", "create_sample debut.wav";
                                    // "unready create_sample ..." when made before the start was waited for
    bool waitedForStart;            // sound_system_wait_ready was called
    int initResult;                 // handed back by sound_system_init and sound_system_wait_ready
    int sampleResult;               // by sound_system_create_sample
    uint64_t sampleBytes = RecordedBytesPerSecond; // the length of every sample
    int voiceResult;                // by every call on a voice
};

extern RecordingSoundSystem SoundRecorder;

// Forgets the calls and makes every call succeed again.
void reset_sound_recorder();
