#pragma once
// A JPEG file read and decoded through our marker checks and libjpeg,
// without the GL: another thread may do it.

#include <cstdint>
#include <string>
#include <vector>

struct JpegPicture {
    std::vector<uint8_t> pixels; // width * height R, G, B, 255, top row first
    int32_t width = 0;
    int32_t height = 0;
};

// A JPEG file's bytes up to its end-of-image marker, not yet decoded.
struct JpegFile {
    std::vector<uint8_t> bytes;
    int32_t width = 0;
    int32_t height = 0;
};

// Ends the game naming the file when it is no JPEG, claims a size the
// limits refuse (gfx/picture_size.h), or has more than LargestJpegScanCount
// scans. Reads at most what the picture's size allows.
JpegFile read_checked_jpeg_file(const std::string& path);

// Ends the game naming the file at path when libjpeg cannot decode it.
JpegPicture decode_jpeg_file(const JpegFile& file, const std::string& path);

// Ends the game naming the file as read_checked_jpeg_file and
// decode_jpeg_file do.
JpegPicture read_jpeg_file(const std::string& path);
