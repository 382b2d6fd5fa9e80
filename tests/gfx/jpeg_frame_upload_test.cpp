/*
 * Compares two ways of loading the same JPEG file: upload_jpeg, which serves for any picture, and
 * upload_jpeg_frame_picture, which treats a picture of the frame's size specially. load_both_ways
 * writes the file, keeps the texels and the drawn frame of the plain way, and returns them with
 * the texture of the other. Both tests then hold the second against the first, so JPEG's losses do
 * not matter.
 */
#include "gfx/jpeg_frame_upload.h"
#include "gfx/jpeg_upload.h"
#include "gfx/sprites.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class JpegFrameUpload : public ::testing::Test {
protected:
    static void SetUpTestSuite() { open_test_window(); }
    void SetUp() override { begin_test_frame(); }

    TemporaryDirectory directory;
};

// A picture of distinct pixels written as a JPEG file, loaded as any other
// picture and as one that fills the frame.
struct BothWays {
    TextureImage plainTexels;
    std::vector<uint8_t> plainDrawn; // the frame with the plain one drawn at the origin
    Texture picture;                 // through upload_jpeg_frame_picture
};

BothWays load_both_ways(const std::string& directory, int32_t width, int32_t height)
{
    const std::string path = directory + "/picture.jpg";
    write_with_convert(distinct_rgb_picture(width, height), path);
    BothWays both;
    Texture plain{upload_jpeg(path, width, height), width, height, false};
    both.plainTexels = read_texture(plain.name, GL_RGBA);
    draw_sprite(plain, 0, 0, 1, 1, 0);
    both.plainDrawn = read_frame_rgb();
    // The plain drawing has been read by now; the frame is begun anew so that the caller's drawing
    // does not land on top of it.
    begin_test_frame();
    glDeleteTextures(1, &plain.name);
    both.picture = upload_jpeg_frame_picture(path);
    return both;
}

TEST_F(JpegFrameUpload, HoldsAPictureOfTheFramesSizeBottomRowFirstWithTheSamePixels)
{
    const BothWays both = load_both_ways(directory.path, 1024, 768);
    const Texture& picture = both.picture;
    ASSERT_NE(picture.frameBuffer, 0u);
    EXPECT_EQ(picture.width, 1024);
    EXPECT_EQ(picture.height, 768);
    EXPECT_FALSE(picture.transparent);
    TextureImage texels = read_texture(picture.name, GL_RGBA);
    ASSERT_EQ(texels.bytes.size(), both.plainTexels.bytes.size());
    const size_t rowBytes = 4 * 1024;
    // The rows are stored in opposite order, so row 0 is compared with row 767 of the plain
    // texture. Counting wrong rows gives one short failure instead of millions of bytes.
    size_t wrongRows = 0;
    for (size_t row = 0; row < 768; ++row)
        wrongRows += std::memcmp(&texels.bytes[row * rowBytes], &both.plainTexels.bytes[(767 - row) * rowBytes],
                                 rowBytes) != 0;
    EXPECT_EQ(wrongRows, 0u);
    draw_sprite(picture, 0, 0, 1, 1, 0);
    EXPECT_TRUE(read_frame_rgb() == both.plainDrawn);
}

TEST_F(JpegFrameUpload, LoadsAPictureOfAnotherSizeAsAnyOther)
{
    // Only the width differs from the frame's, which is enough for the plain way: no frame buffer,
    // and the rows in their usual order.
    const BothWays both = load_both_ways(directory.path, 1000, 768);
    EXPECT_EQ(both.picture.frameBuffer, 0u);
    EXPECT_EQ(both.picture.width, 1000);
    EXPECT_TRUE(read_texture(both.picture.name, GL_RGBA).bytes == both.plainTexels.bytes);
}

}
