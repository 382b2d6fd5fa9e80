#pragma once
// The checks and pixel decoding of 24-bit BMP files, working on bytes
// already in memory so that they can be driven without any file.

#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t BmpHeaderSize = 54;   // pixel rows always start right after it
constexpr int32_t BmpLargestSide = 16384;

struct BmpHeader {
    int32_t width;
    int32_t height;
    std::string rejection;   // the text to end with; empty when the picture can be read
};

// Checks the header in the order the loader reports problems. The path is
// only used to name the file in the rejection texts.
BmpHeader parse_bmp_header(const uint8_t* bytes, size_t byteCount, const std::string& path);

// Bytes a picture of this accepted size occupies, header and row filler included.
uint64_t bmp_file_size(int32_t width, int32_t height);

// The rows of an accepted picture, in file order (bottom row first), as a
// new buffer of width * height R, G, B pixels (free with delete[]). Rows or
// parts of rows missing from the bytes stay zero.
uint8_t* decode_bmp_rows(const uint8_t* bytes, size_t byteCount, int32_t width, int32_t height);
