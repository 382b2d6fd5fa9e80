/*
 * Builds WAV files in memory as byte strings, from the inside out: numbers become little-endian
 * bytes, bytes become chunk bodies, and chunks are wrapped in a RIFF header. The chunk functions
 * check nothing, so tests can also use them to make malformed files.
 */
#include "tests/sound/tone_wav.h"

#include "tests/support/child_process.h"

#include <cmath>

std::string little_endian_bytes(uint32_t value, int byteCount)
{
    std::string bytes;
    for (int byte = 0; byte < byteCount; ++byte)
        bytes += static_cast<char>((value >> (8 * byte)) & 0xFF);
    return bytes;
}

std::string wav_format_body(const WavFormat& format)
{
    return little_endian_bytes(format.encoding, 2) + little_endian_bytes(format.channels, 2) +
           little_endian_bytes(format.rate, 4) + little_endian_bytes(format.rate * format.blockAlign, 4) +
           little_endian_bytes(format.blockAlign, 2) + little_endian_bytes(format.bits, 2) + format.extension;
}

std::string riff_chunk(const std::string& name, const std::string& body, int64_t claimedSize)
{
    // A size of 0 or more is written as claimed and the body is left as it is; no pad byte follows
    // an odd body.
    const uint32_t size = claimedSize < 0 ? static_cast<uint32_t>(body.size()) : static_cast<uint32_t>(claimedSize);
    return name + little_endian_bytes(size, 4) + body;
}

std::string riff_wave(const std::string& chunks)
{
    return "RIFF" + little_endian_bytes(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

std::string wav_file_bytes(const WavFormat& format, const std::string& data)
{
    return riff_wave(riff_chunk("fmt ", wav_format_body(format)) + riff_chunk("data", data));
}

void write_tone_wav(const std::string& path, int durationMs, int sampleRate)
{
    // 100 ms at 22050 Hz gives 2205 frames; the product must stay below 2^32, about 194 seconds at
    // that rate.
    const uint32_t frameCount = static_cast<uint32_t>(sampleRate) * static_cast<uint32_t>(durationMs) / 1000;
    const double step = 2.0 * M_PI * ToneFrequencyHz / sampleRate;
    std::string samples;
    for (uint32_t frame = 0; frame < frameCount; ++frame) {
        auto sample = static_cast<int16_t>(std::lround(ToneAmplitude * std::sin(step * frame)));
        samples += little_endian_bytes(static_cast<uint16_t>(sample), 2);
    }
    WavFormat format;
    format.rate = static_cast<uint32_t>(sampleRate);
    write_whole_file(path, wav_file_bytes(format, samples));
}
