#pragma once
// 16-bit PCM mono WAV files.

#include <cstdint>
#include <string>
#include <vector>

constexpr int SampleRate = 44100;

void write_wav(const std::string& path, const std::vector<int16_t>& samples);
