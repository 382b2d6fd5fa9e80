#include "gfx/jpeg_markers.h"

#include "gfx/picture_size.h"
#include "platform/byte_order.h"

namespace {

constexpr uint8_t MarkerPrefix = 0xFF;
constexpr uint8_t StartOfImage = 0xD8;
constexpr uint8_t EndOfImage = 0xD9;
constexpr uint8_t StartOfScan = 0xDA;
constexpr uint8_t FirstRestart = 0xD0;
constexpr uint8_t LastRestart = 0xD7;
constexpr uint8_t Temporary = 0x01;
constexpr uint8_t Stuffing = 0x00;
constexpr size_t FrameHeaderSize = 8;   // length, precision, height, width, components

// The frame headers SOF0 to SOF15; C4, C8 and CC are other markers.
bool is_frame_header(uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers without a length: the restarts and TEM.
bool stands_alone(uint8_t marker)
{
    return marker == Temporary || (marker >= FirstRestart && marker <= LastRestart);
}

// Past the scan data that follows a scan header: up to the prefix of the
// next marker that is not part of the data.
size_t past_scan_data(const uint8_t* bytes, size_t byteCount, size_t at)
{
    while (at + 1 < byteCount) {
        if (bytes[at] != MarkerPrefix) {
            ++at;
            continue;
        }
        const uint8_t next = bytes[at + 1];
        if (next == Stuffing || (next >= FirstRestart && next <= LastRestart))
            at += 2;
        else if (next == MarkerPrefix)
            ++at;
        else
            return at;
    }
    return byteCount;
}

void take_frame_header(const uint8_t* segment, size_t length, JpegMarkers& markers)
{
    if (length < FrameHeaderSize)
        return;
    const int64_t height = big_endian_u16(segment + 3);
    const int64_t width = big_endian_u16(segment + 5);
    markers.components = segment[7];
    if (width != 0 && height != 0) {
        markers.width = width;
        markers.height = height;
    }
}

}

JpegMarkers walk_jpeg_markers(const uint8_t* bytes, size_t byteCount)
{
    JpegMarkers markers{false, 0, 0, 0, 0, byteCount};
    if (byteCount < 2 || bytes[0] != MarkerPrefix || bytes[1] != StartOfImage)
        return markers;
    markers.startsAsJpeg = true;
    bool frameSeen = false;   // the decoder takes the first frame header and refuses any other
    size_t at = 2;
    while (at < byteCount) {
        // Like the decoder: skip stray bytes up to a marker prefix, then fill bytes.
        while (at < byteCount && bytes[at] != MarkerPrefix)
            ++at;
        while (at < byteCount && bytes[at] == MarkerPrefix)
            ++at;
        if (at >= byteCount)
            break;
        const uint8_t marker = bytes[at++];
        if (marker == EndOfImage) {
            markers.byteCount = at;
            break;
        }
        if (marker == Stuffing || stands_alone(marker))
            continue;
        // The decoder refuses both: the picture then has no size.
        if (marker == StartOfImage || (marker == StartOfScan && !frameSeen))
            break;
        if (byteCount - at < 2)
            break;
        const size_t length = big_endian_u16(bytes + at);
        if (length < 2 || length > byteCount - at)
            break;
        if (is_frame_header(marker) && !frameSeen) {
            frameSeen = true;
            take_frame_header(bytes + at, length, markers);
        }
        at += length;
        if (marker == StartOfScan) {
            ++markers.scanCount;
            at = past_scan_data(bytes, byteCount, at);
        }
    }
    return markers;
}

std::string jpeg_rejection(const std::string& path, const JpegMarkers& markers)
{
    if (!markers.startsAsJpeg || markers.width == 0 || (markers.components != 1 && markers.components != 3))
        return path;
    std::string tooLarge = picture_size_rejection(path, markers.width, markers.height);
    if (!tooLarge.empty())
        return tooLarge;
    if (markers.scanCount > LargestJpegScanCount)
        return path + " : image JPEG de " + std::to_string(markers.scanCount) + " passes, seules les images de " +
               std::to_string(LargestJpegScanCount) + " passes au plus sont lues";
    return {};
}
