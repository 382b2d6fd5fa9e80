#pragma once
// WAV files for the sound tests, written by the tests themselves.

#include <cstdint>
#include <string>

constexpr int ToneAmplitude = 8000; // loud enough to see, quiet enough that two add up unclipped

// A period of 64 samples at 22050 Hz and 128 at 44100 Hz: whole periods in
// every 1024-frame mixing buffer, so plays that start buffers apart are in
// phase and add up instead of cancelling.
constexpr double ToneFrequencyHz = 44100.0 / 128;

// A 16-bit PCM mono sine tone.
void write_tone_wav(const std::string& path, int durationMs, int sampleRate = 22050);

// The fields of a format chunk; extension holds the bytes after the 16 common ones.
struct WavFormat {
    uint16_t encoding = 1; // PCM
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t blockAlign = 2;
    uint16_t bits = 16;
    std::string extension;
};

std::string little_endian_bytes(uint32_t value, int byteCount);
std::string wav_format_body(const WavFormat& format);
// One chunk; claimedSize, when not -1, is written in place of the body's size.
std::string riff_chunk(const std::string& name, const std::string& body, int64_t claimedSize = -1);
// "RIFF", the size of what follows, "WAVE", then the chunks.
std::string riff_wave(const std::string& chunks);
// A format chunk and one data chunk.
std::string wav_file_bytes(const WavFormat& format, const std::string& data);
