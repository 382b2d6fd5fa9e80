/*
 * Reads a 24-bit BMP file into a new R, G, B buffer, or only its size. Both readers go through the
 * same header check, which hands a missing file's path or a rejection text to abort_with_message.
 * The pixel path then fetches the stored rows, decodes them and flips them.
 */
#include "gfx/bmp_reader.h"

#include "gfx/bmp_parsing.h"
#include "gfx/file_part.h"

#include "common/common.h"

#include <cstring>
#include <vector>

namespace {

BmpHeader read_accepted_header(const std::string& path)
{
    if (!file_exists(path))
        abort_with_message(path);
    std::vector<uint8_t> headerBytes = read_file_part(path, 0, BmpHeaderSize);
    BmpHeader header = parse_bmp_header(headerBytes.data(), headerBytes.size(), path);
    if (!header.rejection.empty())
        abort_with_message(header.rejection);
    return header;
}

// The file's bytes are freed before the rows are flipped: only two copies of the picture at a time.
uint8_t* decode_stored_rows(const std::string& path, const BmpHeader& header)
{
    const uint64_t rowsSize = bmp_rows_size(header.width, header.height);
    std::vector<uint8_t> rows;
    if (header.pixelOffset > BmpHeaderSize)
        rows = read_file_part(path, header.pixelOffset, rowsSize);
    if (rows.empty())
        rows = read_file_part(path, BmpHeaderSize, rowsSize);
    return decode_bmp_rows(rows.data(), rows.size(), header.width, header.height);
}

}

uint8_t* read_bmp_rgb(const std::string& path, int32_t& width, int32_t& height)
{
    BmpHeader header = read_accepted_header(path);
    uint8_t* pixels = decode_stored_rows(path, header);
    flip_rows(pixels, header.width, header.height, 3);
    width = header.width;
    height = header.height;
    return pixels;
}

void read_bmp_size(const std::string& path, int32_t& width, int32_t& height)
{
    BmpHeader header = read_accepted_header(path);
    width = header.width;
    height = header.height;
}

// Builds the reversed copy in a second buffer, then frees the caller's buffer and points the
// caller's pointer at the new one. The buffer must therefore come from new[], and any other
// pointer to it dangles afterwards. With a height of 3, row 0 is copied from row 2.
void flip_rows(uint8_t*& buffer, int32_t width, int32_t height, int bytesPerPixel)
{
    const size_t rowBytes = size_t(width) * size_t(bytesPerPixel);
    uint8_t* flipped = new uint8_t[rowBytes * size_t(height)];
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(flipped + rowBytes * size_t(row), buffer + rowBytes * size_t(height - 1 - row), rowBytes);
    delete[] buffer;
    buffer = flipped;
}
