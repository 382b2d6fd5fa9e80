#pragma once
// The checks and pixel decoding of 24-bit BMP files, working on bytes
// already in memory so that they can be driven without any file.

#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t BmpHeaderSize = 54;   // file header and the 40-byte info header
constexpr size_t BmpSmallestInfoHeader = 40;

struct BmpHeader {
    int32_t width;
    int32_t height;
    uint32_t pixelOffset;    // where the header says the rows start
    std::string rejection;   // the text to end with; empty when the picture can be read
};

// Checks the header in the order the loader reports problems. The path is
// only used to name the file in the rejection texts.
BmpHeader parse_bmp_header(const uint8_t* bytes, size_t byteCount, const std::string& path);

// Bytes a file of this accepted picture occupies up to its last row, row
// filler included, with the rows at the header's offset (at 54 when it is
// inside the header).
uint64_t bmp_file_size(int32_t width, int32_t height, uint32_t pixelOffset = BmpHeaderSize);

// The rows of an accepted picture, in file order (bottom row first), as a
// new buffer of width * height R, G, B pixels (free with delete[]). Rows or
// parts of rows missing from the bytes stay zero. The rows start at the
// header's offset when it lies past the 54-byte header and inside the
// bytes, right after the 54 bytes otherwise.
uint8_t* decode_bmp_rows(const uint8_t* bytes, size_t byteCount, int32_t width, int32_t height,
                         uint32_t pixelOffset = BmpHeaderSize);
