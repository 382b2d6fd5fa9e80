#pragma once
// WAV files for the sound tests, written by the tests themselves.

#include <string>

constexpr int ToneAmplitude = 8000; // loud enough to see, quiet enough that two add up unclipped

// A period of 64 samples at 22050 Hz and 128 at 44100 Hz: whole periods in
// every 1024-frame mixing buffer, so plays that start buffers apart are in
// phase and add up instead of cancelling.
constexpr double ToneFrequencyHz = 44100.0 / 128;

// A 16-bit PCM mono sine tone.
void write_tone_wav(const std::string& path, int durationMs, int sampleRate = 22050);
