#include "tools/data_generator/png_writer.h"

#include "tools/data_generator/byte_output.h"

#include <algorithm>
#include <array>

namespace {

uint32_t crc32(const uint8_t* data, size_t length)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

uint32_t adler32(const Bytes& data)
{
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void put_chunk(Bytes& png, const char* type, const Bytes& payload)
{
    put_u32_be(png, static_cast<uint32_t>(payload.size()));
    const size_t typeStart = png.size();
    put_text(png, type);
    png.insert(png.end(), payload.begin(), payload.end());
    put_u32_be(png, crc32(&png[typeStart], png.size() - typeStart));
}

// A zlib stream of stored (uncompressed) deflate blocks: an icon is small,
// so there is no need for a compressor.
Bytes zlib_stored(const Bytes& raw)
{
    constexpr size_t MaxBlock = 65535;
    Bytes stream = {0x78, 0x01};
    size_t offset = 0;
    do {
        const size_t length = std::min(MaxBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        stream.push_back(last ? 1 : 0);
        put_u16_le(stream, static_cast<uint16_t>(length));
        put_u16_le(stream, static_cast<uint16_t>(~length));
        stream.insert(stream.end(), raw.begin() + offset, raw.begin() + offset + length);
        offset += length;
    } while (offset < raw.size());
    put_u32_be(stream, adler32(raw));
    return stream;
}

}

void write_png_keyed(const std::string& path, const Image& image)
{
    Bytes raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);   // filter type None
        for (int x = 0; x < image.width; ++x) {
            const Rgb colour = pixel_at(image, x, y);
            raw.insert(raw.end(), {colour.r, colour.g, colour.b});
            raw.push_back(colour == Transparent ? 0 : 255);
        }
    }

    Bytes header;
    put_u32_be(header, image.width);
    put_u32_be(header, image.height);
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, no filter, no interlace

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", zlib_stored(raw));
    put_chunk(png, "IEND", {});
    write_file(path, png);
}
