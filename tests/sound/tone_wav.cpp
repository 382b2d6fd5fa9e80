#include "tests/sound/tone_wav.h"

#include "tests/support/child_process.h"

#include <cmath>
#include <cstdint>

namespace {

void append_little_endian(std::string& bytes, uint32_t value, int byteCount)
{
    for (int byte = 0; byte < byteCount; ++byte)
        bytes += static_cast<char>((value >> (8 * byte)) & 0xFF);
}

}

void write_tone_wav(const std::string& path, int durationMs, int sampleRate)
{
    const uint32_t frameCount = static_cast<uint32_t>(sampleRate) * static_cast<uint32_t>(durationMs) / 1000;
    const uint32_t dataBytes = frameCount * 2;
    std::string wav = "RIFF";
    append_little_endian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    append_little_endian(wav, 16, 4);             // format chunk size
    append_little_endian(wav, 1, 2);              // PCM
    append_little_endian(wav, 1, 2);              // mono
    append_little_endian(wav, static_cast<uint32_t>(sampleRate), 4);
    append_little_endian(wav, static_cast<uint32_t>(sampleRate) * 2, 4); // bytes per second
    append_little_endian(wav, 2, 2);              // bytes per frame
    append_little_endian(wav, 16, 2);             // bits per sample
    wav += "data";
    append_little_endian(wav, dataBytes, 4);
    const double step = 2.0 * M_PI * ToneFrequencyHz / sampleRate;
    for (uint32_t frame = 0; frame < frameCount; ++frame) {
        auto sample = static_cast<int16_t>(std::lround(ToneAmplitude * std::sin(step * frame)));
        append_little_endian(wav, static_cast<uint16_t>(sample), 2);
    }
    write_whole_file(path, wav);
}
