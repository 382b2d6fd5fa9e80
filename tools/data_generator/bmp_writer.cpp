/*
 * Builds a whole BMP in memory and writes it out in one call: file header, info header, then the
 * pixel rows. The sizes in the headers are worked out before any pixel is added, so they must
 * agree with what the loops append.
 */
#include "tools/data_generator/bmp_writer.h"

#include "tools/data_generator/byte_output.h"

namespace {

constexpr uint32_t HeadersSize = 14 + 40;
constexpr uint32_t PixelsPerMetre = 2835;   // 72 dots per inch

}

void write_bmp(const std::string& path, const Image& image)
{
    // Rows are rounded up to a multiple of 4 bytes: 5 pixels take 15 bytes, so (15 + 3) / 4 * 4
    // gives 16.
    const uint32_t rowSize = (image.width * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = rowSize * image.height;

    Bytes bytes;
    put_text(bytes, "BM");
    put_u32_le(bytes, HeadersSize + pixelBytes);
    put_u32_le(bytes, 0);
    put_u32_le(bytes, HeadersSize);

    put_u32_le(bytes, 40);
    put_u32_le(bytes, image.width);
    put_u32_le(bytes, image.height);   // positive: bottom row first
    put_u16_le(bytes, 1);
    put_u16_le(bytes, 24);
    put_u32_le(bytes, 0);              // no compression
    put_u32_le(bytes, pixelBytes);
    put_u32_le(bytes, PixelsPerMetre);
    put_u32_le(bytes, PixelsPerMetre);
    put_u32_le(bytes, 0);
    put_u32_le(bytes, 0);

    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb colour = pixel_at(image, x, y);
            bytes.push_back(colour.b);
            bytes.push_back(colour.g);
            bytes.push_back(colour.r);
        }
        for (uint32_t pad = image.width * 3; pad < rowSize; ++pad)
            bytes.push_back(0);
    }
    write_file(path, bytes);
}
