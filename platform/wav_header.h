#pragma once
// The mixer's WAV reader trusts what a header claims: it divides by the
// block align, sizes its buffers from the chunk sizes and converts from
// any rate it is given, and a few hostile bytes crash it. This check looks
// at the same fields first, on the file's bytes in memory.

#include <cstddef>
#include <cstdint>

// The mixer's slowest and fastest rates we hand on; its rate conversion
// keeps a short fixed list of halving or doubling steps.
constexpr uint32_t LowestWavRate = 4000;
constexpr uint32_t HighestWavRate = 192000;

// The mixer converts every sound whole to 44.1 kHz 16-bit stereo as it
// loads it, 176 kB a second: a small 4 kHz 8-bit file grows 44 times. The
// game's longest sound lasts 3 s, all seven together 7 s.
constexpr uint32_t LongestWavMs = 30000;

// The file the longest sound makes at the fastest rate, with room for other chunks.
constexpr uint64_t LargestWavFileBytes = uint64_t(32) << 20;
constexpr size_t RiffHeaderSize = 12;   // "RIFF", size, "WAVE"

// The length of the whole file that a RIFF WAVE header claims; 0 when the
// first RiffHeaderSize bytes are no such header.
uint64_t wav_claimed_length(const uint8_t* bytes, size_t byteCount);

// True for a RIFF WAVE file the mixer can take safely: mono or stereo, PCM
// of 8 or 16 bits or IMA ADPCM with consistent blocks, every chunk up to
// the sound data inside the file, at most LongestWavMs long. When tooLong
// is given, it tells whether the length alone refused such a file.
bool wav_is_safe_to_mix(const uint8_t* bytes, size_t byteCount, bool* tooLong = nullptr);
