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

// True for a RIFF WAVE file the mixer can take safely: mono or stereo, PCM
// of 8 or 16 bits or IMA ADPCM with consistent blocks, every chunk up to
// the sound data inside the file.
bool wav_is_safe_to_mix(const uint8_t* bytes, size_t byteCount);
