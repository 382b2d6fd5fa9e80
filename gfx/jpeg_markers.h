#pragma once
// What a JPEG file's markers claim, read before libjpeg sees a byte: the
// frame's size and components, and how many scans it would decode. A few
// hundred bytes of empty progressive scans each make the decoder pass over
// every pixel again.

#include <cstddef>
#include <cstdint>
#include <string>

// Far more than a progressive encoder writes (about 10), few enough to
// decode in a fraction of a second at the largest picture.
constexpr int32_t LargestJpegScanCount = 256;

struct JpegMarkers {
    bool startsAsJpeg;    // begins with the start-of-image marker
    int64_t width;        // of the first frame header; both 0 when there is
    int64_t height;       // none, it is cut short or it gives 0 for a side
    int32_t components;   // of that frame header
    int32_t scanCount;    // start-of-scan markers up to the end of the image
    size_t byteCount;     // bytes up to and with the end-of-image marker (all when it is missing)
};

// Walks the markers as the decoder does: segments by their length, scan
// data byte by byte up to the next marker (FF 00 and the restart markers
// belong to the data), until the end-of-image marker.
JpegMarkers walk_jpeg_markers(const uint8_t* bytes, size_t byteCount);

// The text to end with, naming the file, when the markers claim what the
// game does not decode: no JPEG or no size, or components other than grey
// or colour (the path alone, as for any undecodable file), a size the
// limits refuse (gfx/picture_size.h), more than LargestJpegScanCount scans.
// Empty when libjpeg may be handed the bytes.
std::string jpeg_rejection(const std::string& path, const JpegMarkers& markers);
