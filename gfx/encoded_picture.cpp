/*
 * Finds the format and pixel size of a JPEG, PNG or GIF from its encoded bytes, without decoding
 * the picture. encoded_picture_size picks the format by the opening signature and hands the bytes
 * to that format's reader. The readers check how many bytes are left before taking the size
 * fields, and answer 0 by 0 with the format still set when no size can be found.
 */
#include "gfx/encoded_picture.h"

#include "gfx/byte_order.h"

#include <cstring>

namespace {

constexpr uint8_t MarkerPrefix = 0xFF;
constexpr uint8_t StartOfImage = 0xD8;
constexpr uint8_t EndOfImage = 0xD9;
constexpr uint8_t StartOfScan = 0xDA;
constexpr uint8_t FirstRestart = 0xD0;
constexpr uint8_t LastRestart = 0xD7;
constexpr uint8_t Temporary = 0x01;

constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t PngWidthOffset = 16;   // in the IHDR chunk that must come first

constexpr uint8_t GifExtension = 0x21;
constexpr uint8_t GifImage = 0x2C;
constexpr size_t GifScreenEnd = 13;     // signature and logical screen descriptor
constexpr uint8_t GifHasColourTable = 0x80;

// One zero side makes both zero, so testing either is enough: 0 by 20 comes back as 0 by 0.
EncodedPictureSize sized(PictureFormat format, int64_t width, int64_t height)
{
    if (width == 0 || height == 0)
        return {format, 0, 0};
    return {format, width, height};
}

// The frame headers SOF0 to SOF15; C4, C8 and CC are other markers.
bool is_frame_header(uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

EncodedPictureSize jpeg_size(const uint8_t* bytes, size_t byteCount)
{
    // Starts past the signature FF D8, since a start-of-image marker met in the loop ends the
    // search.
    size_t at = 2;
    while (at < byteCount) {
        // Like the decoder: skip stray bytes up to a marker prefix, then fill bytes; FF 00 is no marker.
        while (at < byteCount && bytes[at] != MarkerPrefix)
            ++at;
        while (at < byteCount && bytes[at] == MarkerPrefix)
            ++at;
        if (at >= byteCount)
            break;
        const uint8_t marker = bytes[at++];
        // Restart and temporary markers have no length field, so the bytes after them must not be
        // read as one.
        if (marker == 0 || marker == Temporary || (marker >= FirstRestart && marker <= LastRestart))
            continue;
        if (marker == StartOfImage || marker == EndOfImage || marker == StartOfScan)
            break;
        if (byteCount - at < 2)
            break;
        const size_t length = big_endian_u16(bytes + at);
        // The length counts its own two bytes, so less than 2 is invalid. With at = 4 and length =
        // 16, the next search starts at 20.
        if (length < 2 || length > byteCount - at)
            break;
        // Length, precision, height, width.
        if (is_frame_header(marker))
            return length >= 7 ? sized(PictureFormat::Jpeg, big_endian_u16(bytes + at + 5),
                                       big_endian_u16(bytes + at + 3))
                                : sized(PictureFormat::Jpeg, 0, 0);
        at += length;
    }
    return {PictureFormat::Jpeg, 0, 0};
}

EncodedPictureSize png_size(const uint8_t* bytes, size_t byteCount)
{
    // The chunk type sits at byte 12, after the 8-byte signature and the 4-byte chunk length; the
    // two size fields end at byte 24.
    if (byteCount < PngWidthOffset + 8 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return {PictureFormat::Png, 0, 0};
    return sized(PictureFormat::Png, big_endian_u32(bytes + PngWidthOffset),
                 big_endian_u32(bytes + PngWidthOffset + 4));
}

// Past a colour table of 3 * 2^(n + 1) bytes, where its flag is set.
size_t past_colour_table(uint8_t flags, size_t at)
{
    // Flags of 0xF7 give n = 7: 2 << 7 is 256 entries, so 768 bytes are skipped.
    return flags & GifHasColourTable ? at + 3 * (size_t(2) << (flags & 7)) : at;
}

// The size comes from the first image's descriptor, not from the logical screen, so the extensions
// before that image have to be walked over.
EncodedPictureSize gif_size(const uint8_t* bytes, size_t byteCount)
{
    if (byteCount < GifScreenEnd)
        return {PictureFormat::Gif, 0, 0};
    size_t at = past_colour_table(bytes[10], GifScreenEnd);
    while (at < byteCount && bytes[at] == GifExtension) {
        at += 2;   // introducer and label, then sub-blocks until an empty one
        // A count byte of 3 moves 4 bytes on. A count reaching past the end only pushes at beyond
        // byteCount, which ends both loops and is caught by the test after them.
        while (at < byteCount && bytes[at] != 0)
            at += 1 + size_t(bytes[at]);
        ++at;
    }
    // Separator, left, top, width, height.
    if (at >= byteCount || bytes[at] != GifImage || byteCount - at < 9)
        return {PictureFormat::Gif, 0, 0};
    return sized(PictureFormat::Gif, little_endian_u16(bytes + at + 5), little_endian_u16(bytes + at + 7));
}

bool starts_with(const uint8_t* bytes, size_t byteCount, const void* prefix, size_t prefixLength)
{
    return byteCount >= prefixLength && std::memcmp(bytes, prefix, prefixLength) == 0;
}

}

EncodedPictureSize encoded_picture_size(const uint8_t* bytes, size_t byteCount)
{
    const uint8_t jpegStart[2] = {MarkerPrefix, StartOfImage};
    if (starts_with(bytes, byteCount, jpegStart, sizeof jpegStart))
        return jpeg_size(bytes, byteCount);
    if (starts_with(bytes, byteCount, PngSignature, sizeof PngSignature))
        return png_size(bytes, byteCount);
    if (starts_with(bytes, byteCount, "GIF87a", 6) || starts_with(bytes, byteCount, "GIF89a", 6))
        return gif_size(bytes, byteCount);
    return {PictureFormat::Unknown, 0, 0};
}
