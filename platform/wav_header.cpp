#include "platform/wav_header.h"

#include "platform/byte_order.h"

#include <cstring>

namespace {

constexpr uint16_t PcmEncoding = 1;
constexpr uint16_t ImaAdpcmEncoding = 0x11;
constexpr size_t RiffHeaderSize = 12;    // "RIFF", size, "WAVE"
constexpr size_t ChunkHeaderSize = 8;    // identifier, size
constexpr uint32_t FormatSize = 16;      // the fields every format chunk has
constexpr uint32_t ImaFormatSize = 20;   // with the extension size and the samples per block
constexpr uint32_t ImaSamplesPerWord = 8;
constexpr uint32_t ImaBlockHeaderBytes = 4;   // per channel

bool is_named(const uint8_t* identifier, const char* name)
{
    return std::memcmp(identifier, name, 4) == 0;
}

struct Chunk {
    const uint8_t* name;
    const uint8_t* body;
    uint32_t size;
};

// The chunks one after the other, as the mixer's reader walks them.
struct ChunkWalk {
    const uint8_t* bytes;
    size_t byteCount;
    size_t next;

    // False when the chunk's header or body runs past the end of the file.
    bool take(Chunk& chunk)
    {
        if (byteCount - next < ChunkHeaderSize)
            return false;
        chunk.name = bytes + next;
        chunk.size = little_endian_u32(bytes + next + 4);
        chunk.body = bytes + next + ChunkHeaderSize;
        if (chunk.size > byteCount - next - ChunkHeaderSize)
            return false;
        next += ChunkHeaderSize + chunk.size;
        return true;
    }
};

// IMA ADPCM blocks: a header of 4 bytes per channel, then words of 8 samples per channel.
bool ima_blocks_are_consistent(const Chunk& format, uint16_t channels, uint16_t blockAlign)
{
    if (format.size < ImaFormatSize)
        return false;
    const uint32_t samplesPerBlock = little_endian_u16(format.body + 18);
    if (samplesPerBlock == 0 || (samplesPerBlock - 1) % ImaSamplesPerWord != 0)
        return false;
    const uint32_t wordsPerChannel = (samplesPerBlock - 1) / ImaSamplesPerWord;
    return blockAlign == ImaBlockHeaderBytes * channels * (1 + wordsPerChannel);
}

bool format_is_safe(const Chunk& format)
{
    if (format.size < FormatSize)
        return false;
    const uint16_t encoding = little_endian_u16(format.body);
    const uint16_t channels = little_endian_u16(format.body + 2);
    const uint32_t rate = little_endian_u32(format.body + 4);
    const uint16_t blockAlign = little_endian_u16(format.body + 12);
    const uint16_t bits = little_endian_u16(format.body + 14);
    if (channels < 1 || channels > 2 || rate < LowestWavRate || rate > HighestWavRate)
        return false;
    if (encoding == PcmEncoding)
        return (bits == 8 || bits == 16) && blockAlign == channels * bits / 8;
    if (encoding == ImaAdpcmEncoding)
        return bits == 4 && ima_blocks_are_consistent(format, channels, blockAlign);
    return false;
}

}

bool wav_is_safe_to_mix(const uint8_t* bytes, size_t byteCount)
{
    if (byteCount < RiffHeaderSize || !is_named(bytes, "RIFF") || !is_named(bytes + 8, "WAVE"))
        return false;
    if (little_endian_u32(bytes + 4) > byteCount - ChunkHeaderSize)
        return false;
    ChunkWalk walk{bytes, byteCount, RiffHeaderSize};
    Chunk chunk{};
    bool formatSeen = false;
    while (walk.take(chunk)) {
        if (formatSeen && is_named(chunk.name, "data"))
            return true;
        // A reader that pads odd chunks to even sizes and one that does not
        // part ways after an odd one: before the sound data we take none.
        if (chunk.size % 2 != 0)
            return false;
        if (!formatSeen) {
            // The reader skips only these before the format.
            if (is_named(chunk.name, "fact") || is_named(chunk.name, "LIST"))
                continue;
            if (!is_named(chunk.name, "fmt ") || !format_is_safe(chunk))
                return false;
            formatSeen = true;
        }
    }
    return false;
}
