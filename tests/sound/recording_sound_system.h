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

struct RecordingSoundSystem {
    std::vector<std::string> calls; // e.g. "is_playing a", "set_volume a 0.5", "create_sample debut.wav"
    int initResult;                 // handed back by sound_system_init
    int sampleResult;               // by sound_system_create_sample
    uint32_t sampleLengthMs = 1000; // the length of every sample
    int voiceResult;                // by every call on a voice
};

extern RecordingSoundSystem SoundRecorder;

// Forgets the calls and makes every call succeed again.
void reset_sound_recorder();
