#include "gfx/bmp_reader.h"

#include "gfx/bmp_parsing.h"
#include "gfx/file_start.h"

#include "common/common.h"

#include <cstring>
#include <vector>

namespace {

BmpHeader read_accepted_header(const std::string& path)
{
    if (!file_exists(path))
        abort_with_message(path);
    std::vector<uint8_t> headerBytes = read_file_start(path, BmpHeaderSize);
    BmpHeader header = parse_bmp_header(headerBytes.data(), headerBytes.size(), path);
    if (!header.rejection.empty())
        abort_with_message(header.rejection);
    return header;
}

}

uint8_t* read_bmp_rgb(const std::string& path, int bytesPerPixel, int32_t& width, int32_t& height)
{
    // The rows are read as 3-byte pixels; flipping them as anything else would run off the buffer.
    if (bytesPerPixel != 3)
        abort_with_message(path + " : lecture en " + std::to_string(bytesPerPixel) +
                           " octets par pixel demand\xE9" "e, seuls 3 sont possibles");
    BmpHeader header = read_accepted_header(path);
    std::vector<uint8_t> fileBytes = read_file_start(path, bmp_file_size(header.width, header.height, header.pixelOffset));
    uint8_t* pixels =
        decode_bmp_rows(fileBytes.data(), fileBytes.size(), header.width, header.height, header.pixelOffset);
    flip_rows(pixels, header.width, header.height, bytesPerPixel);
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

void flip_rows(uint8_t*& buffer, int32_t width, int32_t height, int bytesPerPixel)
{
    const size_t rowBytes = size_t(width) * size_t(bytesPerPixel);
    uint8_t* flipped = new uint8_t[rowBytes * size_t(height)];
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(flipped + rowBytes * size_t(row), buffer + rowBytes * size_t(height - 1 - row), rowBytes);
    delete[] buffer;
    buffer = flipped;
}
