/*
 * Checks a BMP header held in memory and turns the stored rows into tightly packed R, G, B pixels.
 * parse_bmp_header comes first: it gives either a rejection text or the sizes and pixel offset
 * that the later steps rely on. bmp_rows_size then tells how many bytes to fetch, and
 * decode_bmp_rows unpacks them, keeping the stored bottom-up order.
 */
#include "gfx/bmp_parsing.h"

#include "platform/byte_order.h"
#include "gfx/picture_size.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr size_t PixelOffsetOffset = 10;
constexpr size_t InfoHeaderSizeOffset = 14;
constexpr size_t WidthOffset = 18;
constexpr size_t HeightOffset = 22;
constexpr size_t BitCountOffset = 28;
constexpr size_t CompressionOffset = 30;
// Width and height are both known once this many bytes are there.
constexpr size_t SizeFieldsEnd = 26;

const char* const ShortHeaderText = "Oups ! BMP != 54... I did it again!";
const char* const EmptyPictureText = "FOUTAGE DE GUEULE !!!!!";

// The size fields are signed, so a picture stored top-down shows up as a negative height.
int32_t little_endian_i32(const uint8_t* bytes)
{
    return static_cast<int32_t>(little_endian_u32(bytes));
}

BmpHeader rejected(int32_t width, int32_t height, std::string text)
{
    return BmpHeader{width, height, 0, std::move(text)};
}

// Widened to 64 bits before multiplying, so a large width cannot overflow. A negative width would
// wrap to a huge count, so only accepted sizes belong here.
uint64_t row_bytes(int32_t width)
{
    return uint64_t(width) * 3;
}

// Each stored row is padded to a multiple of 4 bytes.
uint64_t stored_row_bytes(int32_t width)
{
    // A width of 5 gives 15 bytes, stored as 16; a width of 4 gives 12 and stays 12.
    return (row_bytes(width) + 3) / 4 * 4;
}

}

BmpHeader parse_bmp_header(const uint8_t* bytes, size_t byteCount, const std::string& path)
{
    if (byteCount < SizeFieldsEnd)
        return rejected(0, 0, ShortHeaderText);
    int32_t width = little_endian_i32(bytes + WidthOffset);
    int32_t height = little_endian_i32(bytes + HeightOffset);
    // width * height * 3 is zero exactly when one side is; testing the sides cannot overflow.
    if (width == 0 || height == 0)
        return rejected(width, height, EmptyPictureText);
    // Tested after the sizes, so a file cut between 26 and 53 bytes with a zero side is reported
    // as empty, not as short.
    if (byteCount < BmpHeaderSize)
        return rejected(width, height, ShortHeaderText);
    // An OS/2 header (12 bytes) keeps 16-bit sizes where the others keep the planes and bit count.
    uint32_t infoHeaderSize = little_endian_u32(bytes + InfoHeaderSizeOffset);
    if (infoHeaderSize < BmpSmallestInfoHeader)
        return rejected(width, height, path + " : en-t\xEAte OS/2 de " + std::to_string(infoHeaderSize) +
                                           " octets, seuls les en-t\xEAtes Windows de 40 octets ou plus sont lus");
    if (width < 0 || height < 0)
        return rejected(width, height, path + " : largeur ou hauteur n\xE9gative, seules les images stock\xE9"
                                              "es de bas en haut sont lues");
    uint16_t bitCount = little_endian_u16(bytes + BitCountOffset);
    if (bitCount != 24)
        return rejected(width, height, path + " : image de " + std::to_string(bitCount) +
                                           " bits par pixel, seules les images de 24 bits sont lues");
    if (little_endian_u32(bytes + CompressionOffset) != 0)
        return rejected(width, height, path + " : image compress\xE9" "e, seules les images non compress\xE9"
                                              "es sont lues");
    std::string tooLarge = picture_size_rejection(path, width, height);
    if (!tooLarge.empty())
        return rejected(width, height, tooLarge);
    return BmpHeader{width, height, little_endian_u32(bytes + PixelOffsetOffset), {}};
}

uint64_t bmp_rows_size(int32_t width, int32_t height)
{
    return stored_row_bytes(width) * uint64_t(height);
}

uint8_t* decode_bmp_rows(const uint8_t* rows, size_t byteCount, int32_t width, int32_t height)
{
    const uint64_t rowBytes = row_bytes(width);
    // The trailing () zeroes the buffer, which is what leaves missing rows black.
    uint8_t* pixels = new uint8_t[rowBytes * uint64_t(height)]();
    for (int32_t row = 0; row < height; ++row) {
        uint64_t start = stored_row_bytes(width) * uint64_t(row);
        // Without this stop, byteCount - start would wrap round to a huge number once the bytes
        // run out.
        if (start >= byteCount)
            break;
        // Copies at most the pixel bytes, leaving the row's padding behind, and less when the last
        // row is cut short.
        uint64_t available = std::min<uint64_t>(rowBytes, byteCount - start);
        std::memcpy(pixels + rowBytes * uint64_t(row), rows + start, available);
    }
    // Stored as B, G, R.
    for (uint64_t pixel = 0; pixel < uint64_t(width) * uint64_t(height); ++pixel)
        std::swap(pixels[pixel * 3], pixels[pixel * 3 + 2]);
    return pixels;
}
