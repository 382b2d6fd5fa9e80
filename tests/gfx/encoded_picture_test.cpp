/*
 * Checks that encoded_picture_size() tells a picture's format and size from its encoded bytes,
 * with a size of 0 by 0 where none can be read. Helpers build JPEG and GIF bytes by hand, whole or
 * broken at a chosen spot, and size_of() passes them on in a buffer of just their length. One test
 * compares a table of results, and the other cuts files at every length to provoke reads past the
 * end.
 */
#include "gfx/encoded_picture.h"

#include "tests/gfx/test_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

EncodedPictureSize size_of(const std::string& bytes)
{
    // An exact-size heap copy, so that a sanitizer sees any read past the end.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    // Empty input copies nothing, and the zero-length array still gives a pointer that is not
    // null.
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return encoded_picture_size(copy.get(), bytes.size());
}

std::string bytes(std::initializer_list<int> values)
{
    // Each value is appended on its own, so zero bytes are kept, where a string built from a plain
    // literal would end at the first.
    std::string text;
    for (int value : values)
        text += char(value);
    return text;
}

// A frame header (marker, length 17, precision, height, width, 3 components).
std::string frame_header(int marker, int height, int width)
{
    // Height comes before width, each with its high byte first, so 65535 by 7 is written as FF FF
    // 00 07. The length counts its own two bytes: eight up to the component count and nine of
    // filler make 17.
    return bytes({0xFF, marker, 0, 17, 8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 3}) +
           std::string(9, '\x11');
}

const std::string JpegStart = bytes({0xFF, 0xD8});
// The length 6 is its own two bytes and the four letters.
const std::string App0 = bytes({0xFF, 0xE0, 0, 6}) + "JFIF";
const std::string ScanStart = bytes({0xFF, 0xDA, 0, 2});

// A GIF of the given size, after a 4-colour table and a graphic control extension.
std::string gif(int width, int height)
{
    // The screen size is 1 by 1 and only the image descriptor holds width and height, so a right
    // answer must come from the descriptor. Its numbers have the low byte first: 500 is F4 01.
    return "GIF89a" + bytes({1, 0, 1, 0, 0x81, 0, 0}) + std::string(12, '\x22') +
           bytes({0x21, 0xF9, 4, 0, 0, 0, 0, 0}) +
           bytes({0x2C, 0, 0, 0, 0, width & 0xFF, width >> 8, height & 0xFF, height >> 8, 0});
}

struct SizeCase {
    const char* what;
    std::string bytes;
    PictureFormat format;
    // Sizes are 64 bits wide so that a PNG height of 2^32 - 1 stays positive.
    int64_t width;
    int64_t height;
};

TEST(EncodedPictureSize, ReadsTheSizeTheDecoderWillUse)
{
    // In the case with stray and fill bytes, substr(1) takes away the header's own 0xFF, because
    // the last fill byte serves as the start of the marker. The GIF cut at 36 bytes keeps three
    // bytes of its descriptor, which begins at byte 33.
    const SizeCase cases[] = {
        {"ImageMagick's JPEG", encoded_picture_claiming("jpg", 300, 200), PictureFormat::Jpeg, 300, 200},
        {"baseline after APP0", JpegStart + App0 + frame_header(0xC0, 16, 32), PictureFormat::Jpeg, 32, 16},
        {"progressive", JpegStart + frame_header(0xC2, 65535, 7), PictureFormat::Jpeg, 7, 65535},
        {"stray and fill bytes before a marker",
         JpegStart + bytes({0, 0x12, 0xFF, 0, 0xFF, 0xFF}) + frame_header(0xC0, 3, 4).substr(1), PictureFormat::Jpeg,
         4, 3},
        {"a scan before any frame", JpegStart + ScanStart + frame_header(0xC0, 3, 4), PictureFormat::Jpeg, 0, 0},
        {"a second start of image", JpegStart + JpegStart + frame_header(0xC0, 3, 4), PictureFormat::Jpeg, 0, 0},
        {"height 0, left to a later marker", JpegStart + frame_header(0xC0, 0, 4), PictureFormat::Jpeg, 0, 0},
        {"a segment past the end", JpegStart + bytes({0xFF, 0xE1, 0xFF, 0xF0, 1, 2}), PictureFormat::Jpeg, 0, 0},
        {"a segment length of 1", JpegStart + bytes({0xFF, 0xE1, 0, 1}) + frame_header(0xC0, 3, 4),
         PictureFormat::Jpeg, 0, 0},
        {"a frame header cut short", JpegStart + frame_header(0xC0, 3, 4).substr(0, 8), PictureFormat::Jpeg, 0, 0},
        {"only the start", JpegStart, PictureFormat::Jpeg, 0, 0},
        {"ImageMagick's PNG", encoded_picture_claiming("png", 70000, 3), PictureFormat::Png, 70000, 3},
        {"PNG of 2^32 - 1 rows", encoded_picture_claiming("png", 1, 0xFFFFFFFF), PictureFormat::Png, 1, 0xFFFFFFFF},
        {"PNG cut in its header", encoded_picture_claiming("png", 5, 5).substr(0, 20), PictureFormat::Png, 0, 0},
        {"GIF", gif(500, 600), PictureFormat::Gif, 500, 600},
        {"GIF cut in its image descriptor", gif(500, 600).substr(0, 36), PictureFormat::Gif, 0, 0},
        {"GIF without an image", "GIF87a" + bytes({1, 0, 1, 0, 0, 0, 0, 0x3B}), PictureFormat::Gif, 0, 0},
        {"BMP", bmp_file_bytes(distinct_rgb_picture(2, 2)), PictureFormat::Unknown, 0, 0},
        {"text", "not a picture", PictureFormat::Unknown, 0, 0},
        {"nothing", "", PictureFormat::Unknown, 0, 0},
    };
    for (const SizeCase& c : cases) {
        EncodedPictureSize size = size_of(c.bytes);
        EXPECT_EQ(size.format, c.format) << c.what;
        EXPECT_EQ(size.width, c.width) << c.what;
        EXPECT_EQ(size.height, c.height) << c.what;
    }
}

TEST(EncodedPictureSize, ReadsNothingPastTheEndAtAnyLength)
{
    // The results are not looked at: the exact-size copy in size_of() lets a sanitizer catch a bad
    // read. The lengths run from 0 to the full size.
    for (const std::string& whole : {encoded_picture_claiming("jpg", 9, 9), gif(3, 3)})
        for (size_t length = 0; length <= whole.size(); ++length)
            size_of(whole.substr(0, length));
}

}
