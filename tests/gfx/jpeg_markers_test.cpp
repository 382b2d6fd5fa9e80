/*
 * Builds JPEG byte streams by hand and checks what walk_jpeg_markers reports about them: whether
 * they start as a JPEG, the frame's size and components, the number of scans and the bytes
 * covered. Small helpers produce single segments, which the cases join into valid, odd and cut-off
 * streams. Every stream goes through walk, which hands the walker a buffer of exactly the stream's
 * length.
 */
#include "gfx/jpeg_markers.h"

#include "tests/gfx/test_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// An empty string works too: a new array of length 0 still gives a pointer that is not null, and
// memcpy copies nothing.
JpegMarkers walk(const std::string& bytes)
{
    // An exact-size heap copy, so that a sanitizer sees any read past the end.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return walk_jpeg_markers(copy.get(), bytes.size());
}

// Takes ints so that values such as 0xFF can be listed without a cast; each is cut down to one
// byte.
std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int value : values)
        text += char(value);
    return text;
}

// A frame header (marker, length 17, precision, height, width, 3 components).
std::string frame_header(int marker, int height, int width)
{
    // The length counts itself but not the marker: 2 + 1 + 2 + 2 + 1 + 9 = 17, so the whole
    // segment is 19 bytes. Height comes before width, each with its high byte first: 5000 becomes
    // 0x13, 0x88. The last 9 bytes are filler, 3 for each component.
    return bytes({0xFF, marker, 0, 17, 8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 3}) +
           std::string(9, '\x11');
}

const std::string JpegStart = bytes({0xFF, 0xD8});
const std::string JpegEnd = bytes({0xFF, 0xD9});
// Length 6 is its own 2 bytes plus the 4 letters.
const std::string App0 = bytes({0xFF, 0xE0, 0, 6}) + "JFIF";
// A length of 2 covers only the length field itself, so this is the shortest possible scan header,
// 4 bytes in all.
const std::string ScanStart = bytes({0xFF, 0xDA, 0, 2});
// Scan data with everything that belongs to it: stuffed FF 00, a restart marker, fill bytes.
const std::string ScanData = bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD3, 0x56, 0xFF, 0xFF, 0xFF, 0x00, 0x78});

std::string repeated(const std::string& part, int count)
{
    std::string all;
    for (int time = 0; time < count; ++time)
        all += part;
    return all;
}

std::string scans(int count)
{
    return repeated(ScanStart + ScanData, count);
}

// A width and height of 0 stand for a stream that gives no usable size.
struct SizeCase {
    const char* what;
    std::string bytes;
    int64_t width;
    int64_t height;
};

TEST(JpegMarkers, GiveTheSizeTheDecoderWillUse)
{
    // In the stray bytes case, substr(1) drops the header's own 0xFF, so the last fill byte has to
    // serve as the marker's prefix. The segment past the end claims 0xFFF0 bytes where 4 are left.
    // The header cut to 8 bytes stops after the first byte of the width. Where there are two frame
    // headers, the first one counts.
    const SizeCase cases[] = {
        {"ImageMagick's JPEG", encoded_picture_claiming("jpg", 300, 200), 300, 200},
        {"baseline after APP0", JpegStart + App0 + frame_header(0xC0, 16, 32), 32, 16},
        {"progressive", JpegStart + frame_header(0xC2, 65535, 7), 7, 65535},
        {"stray and fill bytes before a marker",
         JpegStart + bytes({0, 0x12, 0xFF, 0, 0xFF, 0xFF}) + frame_header(0xC0, 3, 4).substr(1), 4, 3},
        {"a second frame header", JpegStart + frame_header(0xC0, 3, 4) + frame_header(0xC2, 5000, 5000), 4, 3},
        {"a scan before any frame", JpegStart + ScanStart + frame_header(0xC0, 3, 4), 0, 0},
        {"a second start of image", JpegStart + JpegStart + frame_header(0xC0, 3, 4), 0, 0},
        {"height 0, left to a later marker", JpegStart + frame_header(0xC0, 0, 4), 0, 0},
        {"a segment past the end", JpegStart + bytes({0xFF, 0xE1, 0xFF, 0xF0, 1, 2}), 0, 0},
        {"a segment length of 1", JpegStart + bytes({0xFF, 0xE1, 0, 1}) + frame_header(0xC0, 3, 4), 0, 0},
        {"a frame header cut short", JpegStart + frame_header(0xC0, 3, 4).substr(0, 8), 0, 0},
        {"only the start", JpegStart, 0, 0},
    };
    for (const SizeCase& c : cases) {
        JpegMarkers markers = walk(c.bytes);
        // Must hold even for the cases without a size: the start is judged apart from what follows
        // it.
        EXPECT_TRUE(markers.startsAsJpeg) << c.what;
        EXPECT_EQ(markers.width, c.width) << c.what;
        EXPECT_EQ(markers.height, c.height) << c.what;
    }
    for (const std::string& other : {bmp_file_bytes(distinct_rgb_picture(2, 2)), encoded_picture_claiming("png", 5, 5),
                                     std::string("not a picture"), std::string()})
        EXPECT_FALSE(walk(other).startsAsJpeg) << other.substr(0, 8);
}

TEST(JpegMarkers, CountEveryScanUpToTheEndOfTheImage)
{
    const std::string frame = JpegStart + frame_header(0xC2, 8, 8);
    struct ScanCase {
        const char* what;
        std::string bytes;
        int32_t scanCount;
        size_t byteCount;
    };
    // The 10000 bare scan headers take 4 bytes each, so with the 2-byte end marker 40002 bytes
    // follow the frame. The table segment between scans is 5 bytes long. The cut header claims 9
    // bytes but has 3: its 5 bytes are covered, yet no scan is counted.
    const ScanCase cases[] = {
        {"one scan", frame + scans(1) + JpegEnd, 1, frame.size() + scans(1).size() + 2},
        {"10000 empty scans in 40 kB", frame + repeated(ScanStart, 10000) + JpegEnd, 10000, frame.size() + 40002},
        {"scans after tables between them", frame + scans(2) + bytes({0xFF, 0xC4, 0, 3, 0}) + scans(3), 5,
         frame.size() + 5 * (ScanStart.size() + ScanData.size()) + 5},
        {"nothing counted past the end of the image", frame + scans(2) + JpegEnd + scans(7), 2,
         frame.size() + scans(2).size() + 2},
        {"a scan header cut short", frame + bytes({0xFF, 0xDA, 0, 9, 1}), 0, frame.size() + 5},
    };
    for (const ScanCase& c : cases) {
        JpegMarkers markers = walk(c.bytes);
        EXPECT_EQ(markers.scanCount, c.scanCount) << c.what;
        EXPECT_EQ(markers.byteCount, c.byteCount) << c.what;
        EXPECT_EQ(markers.width, 8) << c.what;
        EXPECT_EQ(markers.components, 3) << c.what;
    }
}

// Tries each prefix, from empty to the whole stream, so the cut falls once at every position
// inside markers, lengths and scan data.
TEST(JpegMarkers, ReadNothingPastTheEndAtAnyLength)
{
    const std::string whole = encoded_picture_claiming("jpg", 9, 9) + scans(3);
    for (size_t length = 0; length <= whole.size(); ++length)
        EXPECT_LE(walk(whole.substr(0, length)).byteCount, length);
}

}
