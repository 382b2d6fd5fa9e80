#pragma once
// Runs sound code in a child process whose sound system mixes into a file
// through SDL's disk driver, and reads that mix back.

#include "tests/support/child_process.h"

#include <cstdint>
#include <functional>
#include <vector>

constexpr int MixFramesPerSecond = 44100;

struct CapturedMix {
    ChildOutcome outcome;
    std::vector<int16_t> left;  // one channel of the stereo mix
    std::vector<int16_t> right;
};

// In the child: prepare (in its fresh directory), init_sound_bank on the disk
// driver, body, then the mixer plays out every channel and SDL shuts down.
CapturedMix capture_mix(const std::function<void()>& body, const std::function<void()>& prepare);

struct SoundSpan {
    size_t first; // first frame louder than silence
    size_t last;  // last such frame; first > last when all is silent
    double milliseconds() const;
};

SoundSpan sound_span(const std::vector<int16_t>& samples);

// The largest magnitude among samples [from, to).
int peak_between(const std::vector<int16_t>& samples, size_t from, size_t to);
