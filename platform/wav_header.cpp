#include "platform/wav_header.h"

#include "platform/byte_order.h"

#include <cstring>

namespace {

constexpr uint16_t PcmEncoding = 1;
constexpr uint16_t ImaAdpcmEncoding = 0x11;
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

// The fields of a format chunk of at least FormatSize bytes.
struct SoundFormat {
    uint16_t encoding;
    uint16_t channels;
    uint32_t rate;
    uint16_t blockAlign;
    uint16_t bits;
    uint32_t framesPerBlock;   // 1 for PCM; IMA ADPCM's samples per block, in its extension
};

SoundFormat format_of(const Chunk& format)
{
    SoundFormat sound{little_endian_u16(format.body),      little_endian_u16(format.body + 2),
                      little_endian_u32(format.body + 4),  little_endian_u16(format.body + 12),
                      little_endian_u16(format.body + 14), 1};
    if (sound.encoding == ImaAdpcmEncoding && format.size >= ImaFormatSize)
        sound.framesPerBlock = little_endian_u16(format.body + 18);
    return sound;
}

// IMA ADPCM blocks: a header of 4 bytes per channel, then words of 8 samples per channel.
bool ima_blocks_are_consistent(const Chunk& format, const SoundFormat& sound)
{
    if (format.size < ImaFormatSize)
        return false;
    if (sound.framesPerBlock == 0 || (sound.framesPerBlock - 1) % ImaSamplesPerWord != 0)
        return false;
    const uint32_t wordsPerChannel = (sound.framesPerBlock - 1) / ImaSamplesPerWord;
    return sound.blockAlign == ImaBlockHeaderBytes * sound.channels * (1 + wordsPerChannel);
}

bool format_is_safe(const Chunk& format)
{
    if (format.size < FormatSize)
        return false;
    const SoundFormat sound = format_of(format);
    if (sound.channels < 1 || sound.channels > 2 || sound.rate < LowestWavRate || sound.rate > HighestWavRate)
        return false;
    if (sound.encoding == PcmEncoding)
        return (sound.bits == 8 || sound.bits == 16) && sound.blockAlign == sound.channels * sound.bits / 8;
    if (sound.encoding == ImaAdpcmEncoding)
        return sound.bits == 4 && ima_blocks_are_consistent(format, sound);
    return false;
}

// A last block cut short counts whole.
bool lasts_at_most_the_longest(const SoundFormat& sound, uint32_t dataBytes)
{
    const uint64_t blocks = (uint64_t(dataBytes) + sound.blockAlign - 1) / sound.blockAlign;
    return blocks * sound.framesPerBlock * 1000 <= uint64_t(LongestWavMs) * sound.rate;
}

}

uint64_t wav_claimed_length(const uint8_t* bytes, size_t byteCount)
{
    if (byteCount < RiffHeaderSize || !is_named(bytes, "RIFF") || !is_named(bytes + 8, "WAVE"))
        return 0;
    return uint64_t(little_endian_u32(bytes + 4)) + ChunkHeaderSize;
}

bool wav_is_safe_to_mix(const uint8_t* bytes, size_t byteCount, bool* tooLong)
{
    bool lengthRefused = false;
    if (!tooLong)
        tooLong = &lengthRefused;
    *tooLong = false;
    const uint64_t claimedLength = wav_claimed_length(bytes, byteCount);
    if (claimedLength == 0 || claimedLength > byteCount)
        return false;
    ChunkWalk walk{bytes, byteCount, RiffHeaderSize};
    Chunk chunk{};
    Chunk format{};
    bool formatSeen = false;
    while (walk.take(chunk)) {
        if (formatSeen && is_named(chunk.name, "data")) {
            *tooLong = !lasts_at_most_the_longest(format_of(format), chunk.size);
            return !*tooLong;
        }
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
            format = chunk;
            formatSeen = true;
        }
    }
    return false;
}
