/*
 * Writes a fixed header followed by the samples, gathered in memory and saved in one go. Both size
 * fields derive from the sample count, so they are known before any sample is added.
 */
#include "tools/data_generator/wav_writer.h"

#include "tools/data_generator/byte_output.h"

void write_wav(const std::string& path, const std::vector<int16_t>& samples)
{
    constexpr uint16_t Channels = 1;
    constexpr uint16_t BitsPerSample = 16;
    constexpr uint16_t BlockAlign = Channels * BitsPerSample / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * BlockAlign;

    Bytes bytes;
    put_text(bytes, "RIFF");
    // Counts everything after this field: 882 samples are 1764 data bytes, giving 1800.
    put_u32_le(bytes, 4 + 8 + 16 + 8 + dataBytes);
    put_text(bytes, "WAVE");
    put_text(bytes, "fmt ");
    put_u32_le(bytes, 16);
    put_u16_le(bytes, 1);   // PCM
    put_u16_le(bytes, Channels);
    put_u32_le(bytes, SampleRate);
    put_u32_le(bytes, SampleRate * BlockAlign);
    put_u16_le(bytes, BlockAlign);
    put_u16_le(bytes, BitsPerSample);
    put_text(bytes, "data");
    put_u32_le(bytes, dataBytes);
    for (int16_t sample : samples)
        put_u16_le(bytes, static_cast<uint16_t>(sample));
    write_file(path, bytes);
}
