#include "gfx/bmp_parsing.h"

#include "tests/gfx/test_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

const std::string ShortHeader = "Oups ! BMP != 54... I did it again!";
const std::string EmptyPicture = "FOUTAGE DE GUEULE !!!!!";

struct HeaderCase {
    const char* what;
    std::string bytes;
    std::string rejection;   // empty: accepted
};

std::string truncated(std::string bytes, size_t length)
{
    bytes.resize(length);
    return bytes;
}

BmpHeader parse(const std::string& bytes)
{
    // An exact-size heap copy, so that a sanitiser sees any read past the end.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size() + 1]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return parse_bmp_header(copy.get(), bytes.size(), "Images/x.bmp");
}

TEST(BmpHeader, ChecksInTheLoadersOrder)
{
    const HeaderCase cases[] = {
        {"no byte at all", "", ShortHeader},
        {"25 bytes, the height incomplete", truncated(bmp_header_bytes(4, 4), 25), ShortHeader},
        {"25 bytes with a zero width", truncated(bmp_header_bytes(0, 4), 25), ShortHeader},
        {"zero width", bmp_header_bytes(0, 4), EmptyPicture},
        {"zero height", bmp_header_bytes(4, 0), EmptyPicture},
        {"zero height and a negative width", bmp_header_bytes(-3, 0), EmptyPicture},
        {"40 bytes with a zero width", truncated(bmp_header_bytes(0, 4), 40), EmptyPicture},
        {"40 bytes", truncated(bmp_header_bytes(4, 4), 40), ShortHeader},
        {"26 bytes", truncated(bmp_header_bytes(4, 4), 26), ShortHeader},
        {"53 bytes", truncated(bmp_header_bytes(4, 4), 53), ShortHeader},
        {"negative height", bmp_header_bytes(4, -4),
         "Images/x.bmp : largeur ou hauteur n\xE9gative, seules les images stock\xE9"
         "es de bas en haut sont lues"},
        {"negative width", bmp_header_bytes(-4, 4),
         "Images/x.bmp : largeur ou hauteur n\xE9gative, seules les images stock\xE9"
         "es de bas en haut sont lues"},
        {"negative and not 24 bits", bmp_header_bytes(-4, 4, 8),
         "Images/x.bmp : largeur ou hauteur n\xE9gative, seules les images stock\xE9"
         "es de bas en haut sont lues"},
        {"32 bits per pixel", bmp_header_bytes(4, 4, 32),
         "Images/x.bmp : image de 32 bits par pixel, seules les images de 24 bits sont lues"},
        {"compressed", bmp_header_bytes(4, 4, 24, 1),
         "Images/x.bmp : image compress\xE9" "e, seules les images non compress\xE9" "es sont lues"},
        {"too wide", bmp_header_bytes(16385, 1),
         "Images/x.bmp : image trop grande, plus de 16384 pixels de c\xF4t\xE9"},
        {"too high", bmp_header_bytes(1, 16385),
         "Images/x.bmp : image trop grande, plus de 16384 pixels de c\xF4t\xE9"},
        {"largest side", bmp_header_bytes(16384, 1), ""},
        {"16384 x 16384 in 54 bytes", bmp_header_bytes(16384, 16384),
         "Images/x.bmp : image trop grande, plus de 16777216 pixels en tout"},
        {"one row more than the most pixels", bmp_header_bytes(4096, 4097),
         "Images/x.bmp : image trop grande, plus de 16777216 pixels en tout"},
        {"the most pixels", bmp_header_bytes(4096, 4096), ""},
        {"OS/2 header", os2_bmp_file_bytes(distinct_rgb_picture(50, 80)),
         "Images/x.bmp : en-t\xEAte OS/2 de 12 octets, seuls les en-t\xEAtes Windows de 40 octets ou plus sont lus"},
        {"124-byte header", bmp_file_bytes_at(distinct_rgb_picture(4, 4), 124, 138), ""},
        {"one pixel", bmp_header_bytes(1, 1), ""},
        {"longer than the header", bmp_header_bytes(5, 3) + std::string(48, '\x7F'), ""},
    };
    for (const HeaderCase& c : cases)
        EXPECT_EQ(parse(c.bytes).rejection, c.rejection) << c.what;
}

TEST(BmpHeader, ReportsTheHeadersSize)
{
    BmpHeader header = parse(bmp_header_bytes(5, 3));
    EXPECT_EQ(header.width, 5);
    EXPECT_EQ(header.height, 3);
}

TEST(BmpFileSize, CountsTheRowFiller)
{
    // 3 * width mod 4 of 3, 2, 1, 0 gives 1, 2, 3, 0 filler bytes.
    const int32_t storedRowBytes[] = {0, 4, 8, 12, 12, 16};
    for (int32_t width = 1; width <= 5; ++width)
        EXPECT_EQ(bmp_file_size(width, 2), 54u + 2u * uint64_t(storedRowBytes[width])) << width;
}

// Pixel (column, row) of a decoded buffer in file order: row 0 is the bottom.
const uint8_t* decoded_pixel(const uint8_t* pixels, int32_t width, int32_t column, int32_t fileRow)
{
    return pixels + (size_t(fileRow) * size_t(width) + size_t(column)) * 3;
}

TEST(BmpRows, SkipTheFillerAndSwapBlueAndRed)
{
    for (int32_t width = 1; width <= 5; ++width) {
        TestPicture picture = distinct_rgb_picture(width, 3);
        std::string bytes = bmp_file_bytes(picture);
        std::unique_ptr<uint8_t[]> pixels(
            decode_bmp_rows(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), width, 3));
        for (int32_t row = 0; row < 3; ++row)
            for (int32_t column = 0; column < width; ++column) {
                const uint8_t* got = decoded_pixel(pixels.get(), width, column, 2 - row);
                const uint8_t* want = picture.pixel(column, row);
                EXPECT_EQ(0, std::memcmp(got, want, 3)) << "width " << width << " column " << column << " row " << row;
            }
    }
}

std::vector<uint8_t> decoded(const std::string& bytes, int32_t width, int32_t height, uint32_t pixelOffset)
{
    std::unique_ptr<uint8_t[]> pixels(
        decode_bmp_rows(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), width, height, pixelOffset));
    return std::vector<uint8_t>(pixels.get(), pixels.get() + size_t(width) * size_t(height) * 3);
}

TEST(BmpRows, StartAtTheHeadersOffsetWhenItLiesPastTheHeaderAndInTheFile)
{
    const TestPicture picture = distinct_rgb_picture(5, 3);
    const std::string plain = bmp_file_bytes(picture);
    const std::vector<uint8_t> asBefore = decoded(plain, 5, 3, 54);
    // ImageMagick's default: a 124-byte header and the rows at 138.
    EXPECT_EQ(decoded(bmp_file_bytes_at(picture, 124, 138), 5, 3, 138), asBefore);
    EXPECT_EQ(bmp_file_size(5, 3, 138), 138u + 3u * 16u);
    // Offsets inside the header or past the end read at 54, as before.
    for (uint32_t offset : {0u, 14u, 53u, uint32_t(plain.size()), 100000u, 0xFFFFFFFFu})
        EXPECT_EQ(decoded(plain, 5, 3, offset), asBefore) << offset;
    // An offset inside the file is followed even where it makes no sense.
    EXPECT_NE(decoded(plain, 5, 3, 57), asBefore);
}

TEST(BmpRows, MissingDataStaysZeroAtEveryLength)
{
    const int32_t width = 5;
    const int32_t height = 3;
    std::string whole = bmp_file_bytes(distinct_rgb_picture(width, height));
    std::unique_ptr<uint8_t[]> full(
        decode_bmp_rows(reinterpret_cast<const uint8_t*>(whole.data()), whole.size(), width, height));
    const size_t storedRow = 16;
    for (size_t length = 0; length <= whole.size(); ++length) {
        std::unique_ptr<uint8_t[]> bytes(new uint8_t[length + 1]);
        std::memcpy(bytes.get(), whole.data(), length);
        std::unique_ptr<uint8_t[]> pixels(decode_bmp_rows(bytes.get(), length, width, height));
        for (int32_t fileRow = 0; fileRow < height; ++fileRow)
            for (int32_t column = 0; column < width; ++column)
                for (int channel = 0; channel < 3; ++channel) {
                    // The decoded byte comes from file offset start + 3 * column + (2 - channel).
                    size_t source = 54 + storedRow * size_t(fileRow) + 3 * size_t(column) + size_t(2 - channel);
                    uint8_t want = source < length ? decoded_pixel(full.get(), width, column, fileRow)[channel] : 0;
                    ASSERT_EQ(decoded_pixel(pixels.get(), width, column, fileRow)[channel], want)
                        << "length " << length << " row " << fileRow << " column " << column;
                }
    }
}

}
