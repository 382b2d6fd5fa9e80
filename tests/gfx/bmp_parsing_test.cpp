/*
 * Checks how a BMP file becomes RGB pixels: the header is accepted or turned down with a message,
 * the size of the stored rows is worked out, the rows are decoded, and the reader finds where they
 * start. The first three steps are tested on bytes in memory, the reader on files in a temporary
 * directory. The 5 x 3 picture recurs because its rows need filler and its sides differ.
 */
#include "gfx/bmp_parsing.h"
#include "gfx/bmp_reader.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

// The answer to a file too short for its header, unless a zero side is found first.
const std::string ShortHeader = "Oups ! BMP != 54... I did it again!";
// The answer to a zero width or height, once the file has the 26 bytes that reach to the end of
// the height.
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
    // The path is what the longer messages begin with.
    return parse_bmp_header(copy.get(), bytes.size(), "Images/x.bmp");
}

// A zero side is looked for before the full 54 bytes: 40 bytes with a zero width give
// EmptyPicture, but 25 bytes give ShortHeader. Zero also comes before negative, and negative
// before the bits per pixel, as the rows with two faults show.
TEST(BmpHeader, ChecksInTheLoadersOrder)
{
    // 2048 x 2048 and 4096 x 1024 are exactly 4194304 pixels and pass; 2048 x 2049 is 4196352 and
    // does not. 4097 x 1 has few pixels and fails by its side alone. An OS/2 header stores 16-bit
    // sides, so 50 and 80 read as one 32-bit width would be 50 + 80 * 65536 = 5242930; the
    // expected message shows that the header's kind is checked before the side limit.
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
        {"too wide", bmp_header_bytes(4097, 1),
         "Images/x.bmp : image trop grande, plus de 4096 pixels de c\xF4t\xE9"},
        {"too high", bmp_header_bytes(1, 4097),
         "Images/x.bmp : image trop grande, plus de 4096 pixels de c\xF4t\xE9"},
        {"largest side", bmp_header_bytes(4096, 1), ""},
        {"4096 x 4096 in 54 bytes", bmp_header_bytes(4096, 4096),
         "Images/x.bmp : image trop grande, plus de 4194304 pixels en tout"},
        {"one row more than the most pixels", bmp_header_bytes(2048, 2049),
         "Images/x.bmp : image trop grande, plus de 4194304 pixels en tout"},
        {"the most pixels", bmp_header_bytes(2048, 2048), ""},
        {"the most pixels, wide", bmp_header_bytes(4096, 1024), ""},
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
    // The sides differ, so that swapped fields would show.
    BmpHeader header = parse(bmp_header_bytes(5, 3));
    EXPECT_EQ(header.width, 5);
    EXPECT_EQ(header.height, 3);
}

TEST(BmpRowsSize, CountsTheRowFiller)
{
    // 3 * width mod 4 of 3, 2, 1, 0 gives 1, 2, 3, 0 filler bytes.
    const int32_t storedRowBytes[] = {0, 4, 8, 12, 12, 16};
    // The table is indexed by width, so its entry 0 goes unused. Two rows of width 1 take 2 * 4 =
    // 8 bytes: the last row is counted with its filler too.
    for (int32_t width = 1; width <= 5; ++width)
        EXPECT_EQ(bmp_rows_size(width, 2), 2u * uint64_t(storedRowBytes[width])) << width;
}

// Pixel (column, row) of a decoded buffer in file order: row 0 is the bottom.
const uint8_t* decoded_pixel(const uint8_t* pixels, int32_t width, int32_t column, int32_t fileRow)
{
    // Decoded rows have no filler: at width 5, column 2 of file row 1 starts at byte (5 + 2) * 3 =
    // 21.
    return pixels + (size_t(fileRow) * size_t(width) + size_t(column)) * 3;
}

// The rows of a file whose pixel data starts at byte 54.
const uint8_t* rows_of(const std::string& file)
{
    // The result points into the string, which must outlive it and stay unchanged.
    return reinterpret_cast<const uint8_t*>(file.data()) + BmpHeaderSize;
}

TEST(BmpRows, SkipTheFillerAndSwapBlueAndRed)
{
    // Widths 1 to 5 go through each filler length: 1, 2, 3 and 0 bytes, then 1 again.
    for (int32_t width = 1; width <= 5; ++width) {
        TestPicture picture = distinct_rgb_picture(width, 3);
        std::string bytes = bmp_file_bytes(picture);
        std::unique_ptr<uint8_t[]> pixels(decode_bmp_rows(rows_of(bytes), bytes.size() - BmpHeaderSize, width, 3));
        for (int32_t row = 0; row < 3; ++row)
            for (int32_t column = 0; column < width; ++column) {
                // The picture's rows count from the other end than the file's, so picture row 0 is
                // file row 2.
                const uint8_t* got = decoded_pixel(pixels.get(), width, column, 2 - row);
                const uint8_t* want = picture.pixel(column, row);
                EXPECT_EQ(0, std::memcmp(got, want, 3)) << "width " << width << " column " << column << " row " << row;
            }
    }
}

TEST(BmpRows, MissingDataStaysZeroAtEveryLength)
{
    const int32_t width = 5;
    const int32_t height = 3;
    std::string whole = bmp_file_bytes(distinct_rgb_picture(width, height));
    const size_t rowsSize = whole.size() - BmpHeaderSize;
    // The undamaged rows serve as the reference; the test above compares such a decode with the
    // picture itself.
    std::unique_ptr<uint8_t[]> full(decode_bmp_rows(rows_of(whole), rowsSize, width, height));
    // 15 bytes of pixels and 1 of filler.
    const size_t storedRow = 16;
    // From no bytes to all 48, so the cut also falls inside pixels, between rows and in the
    // filler.
    for (size_t length = 0; length <= rowsSize; ++length) {
        std::unique_ptr<uint8_t[]> bytes(new uint8_t[length + 1]);
        std::memcpy(bytes.get(), rows_of(whole), length);
        std::unique_ptr<uint8_t[]> pixels(decode_bmp_rows(bytes.get(), length, width, height));
        for (int32_t fileRow = 0; fileRow < height; ++fileRow)
            for (int32_t column = 0; column < width; ++column)
                for (int channel = 0; channel < 3; ++channel) {
                    // The decoded byte comes from row offset 3 * column + (2 - channel).
                    size_t source = storedRow * size_t(fileRow) + 3 * size_t(column) + size_t(2 - channel);
                    // Each channel is judged by itself. For file row 1, column 2, blue comes from
                    // byte 22 and red from byte 24: with a length of 23 the blue is kept, while
                    // green and red must be 0.
                    uint8_t want = source < length ? decoded_pixel(full.get(), width, column, fileRow)[channel] : 0;
                    ASSERT_EQ(decoded_pixel(pixels.get(), width, column, fileRow)[channel], want)
                        << "length " << length << " row " << fileRow << " column " << column;
                }
    }
}

// The header's pixel offset, at byte 10, little-endian.
void set_pixel_offset(std::string& bytes, uint32_t offset)
{
    // The lowest byte goes first: 138 is stored as 138, 0, 0, 0. The string must already reach
    // past byte 13.
    for (int byte = 0; byte < 4; ++byte)
        bytes[10 + size_t(byte)] = char(offset >> (8 * byte));
}

std::vector<uint8_t> read_rgb(const std::string& path)
{
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<uint8_t[]> pixels(read_bmp_rgb(path, width, height));
    // The size can be worked out only after the call above, which fills in width and height.
    return std::vector<uint8_t>(pixels.get(), pixels.get() + size_t(width) * size_t(height) * 3);
}

TEST(BmpReader, RowsStartAtTheHeadersOffsetWhenItLiesPastTheHeaderAndInTheFile)
{
    TemporaryDirectory directory;
    const std::string path = directory.path + "/x.bmp";
    const TestPicture picture = distinct_rgb_picture(5, 3);
    const std::string plain = bmp_file_bytes(picture);
    write_whole_file(path, plain);
    const std::vector<uint8_t> asWritten = read_rgb(path);
    // An assertion, as the later reads are compared with this one.
    ASSERT_EQ(asWritten, std::vector<uint8_t>(picture.pixels.begin(), picture.pixels.end()));
    // ImageMagick's default: a 124-byte header and the rows at 138.
    write_whole_file(path, bmp_file_bytes_at(picture, 124, 138));
    EXPECT_EQ(read_rgb(path), asWritten);
    // Offsets inside the header or past the end read at 54.
    for (uint32_t offset : {0u, 14u, 53u, uint32_t(plain.size()), 100000u, 0xFFFFFFFFu}) {
        // Each offset is set in a fresh copy of the plain file. Its size, 102, is the first offset
        // past the last byte and so already counts as outside.
        std::string moved = plain;
        set_pixel_offset(moved, offset);
        write_whole_file(path, moved);
        EXPECT_EQ(read_rgb(path), asWritten) << offset;
    }
    // An offset inside the file is followed even where it makes no sense.
    std::string odd = plain;
    // 57 is one pixel past the true start, so the first pixel read is the one from column 1.
    set_pixel_offset(odd, 57);
    write_whole_file(path, odd);
    EXPECT_NE(read_rgb(path), asWritten);
}

TEST(BmpReader, ReadsTheRowsAtAnOffsetOf4GBWithoutTheBytesBefore)
{
    TemporaryDirectory directory;
    const std::string path = directory.path + "/far.bmp";
    const TestPicture picture = distinct_rgb_picture(5, 3);
    const std::string plain = bmp_file_bytes(picture);
    // This is 256 below 2^32 and negative as a signed 32-bit number, so the offset must stay
    // unsigned or be widened on its way to the seek.
    const uint32_t offset = 0xFFFFFF00u;
    std::string header = plain.substr(0, BmpHeaderSize);
    set_pixel_offset(header, offset);
    // A sparse file: the 4 GB before the rows take no room on disk.
    int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0);
    // Writing at a given position leaves a hole between header and rows. Comparing the count with
    // the size also catches a short write.
    ASSERT_EQ(pwrite(descriptor, header.data(), header.size(), 0), ssize_t(header.size()));
    const std::string rows = plain.substr(BmpHeaderSize);
    ASSERT_EQ(pwrite(descriptor, rows.data(), rows.size(), off_t(offset)), ssize_t(rows.size()));
    close(descriptor);
    // The hole reads as zeros, so rows taken from byte 54 would come out black and not match.
    EXPECT_EQ(read_rgb(path), std::vector<uint8_t>(picture.pixels.begin(), picture.pixels.end()));
}

}
