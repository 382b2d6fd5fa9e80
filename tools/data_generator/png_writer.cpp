/*
 * Packs RGBA pixels into a PNG held wholly in memory: the rows become one raw buffer, which is
 * compressed and wrapped in chunks. The file is written last, so a zlib failure throws before
 * anything reaches the disk.
 */
#include "tools/data_generator/png_writer.h"

#include "tools/data_generator/byte_output.h"

#include <stdexcept>
#include <zlib.h>

namespace {

void put_chunk(Bytes& png, const char* type, const Bytes& payload)
{
    put_u32_be(png, static_cast<uint32_t>(payload.size()));
    // Taken after the length field, because the CRC covers the type and the payload but not the
    // length.
    const size_t typeStart = png.size();
    put_text(png, type);
    png.insert(png.end(), payload.begin(), payload.end());
    put_u32_be(png, static_cast<uint32_t>(crc32(0, &png[typeStart], static_cast<uInt>(png.size() - typeStart))));
}

Bytes zlib_compressed(const Bytes& raw)
{
    // Worst-case size for the buffer; compress2 then overwrites length with the real size, to
    // which the stream is cut.
    uLongf length = compressBound(raw.size());
    Bytes stream(length);
    if (compress2(stream.data(), &length, raw.data(), raw.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress an icon");
    stream.resize(length);
    return stream;
}

}

void write_png(const std::string& path, const RgbaImage& image)
{
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    Bytes raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);   // filter type None
        const auto row = image.rgba.begin() + y * rowBytes;
        raw.insert(raw.end(), row, row + rowBytes);
    }

    Bytes header;
    put_u32_be(header, image.width);
    put_u32_be(header, image.height);
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, no filter, no interlace

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", zlib_compressed(raw));
    put_chunk(png, "IEND", {});
    write_file(path, png);
}
