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

// Bytes the stored rows of an accepted picture take, row filler included.
uint64_t bmp_rows_size(int32_t width, int32_t height);

// The stored rows of an accepted picture (bottom row first, each padded to
// a multiple of 4 bytes), as a new buffer of width * height R, G, B pixels
// in the same order (free with delete[]). Rows or parts of rows missing
// from the bytes stay zero.
uint8_t* decode_bmp_rows(const uint8_t* rows, size_t byteCount, int32_t width, int32_t height);
