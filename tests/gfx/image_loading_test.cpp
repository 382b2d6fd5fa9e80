/*
 * Small pictures are written as files, loaded by load_image_texture, and their textures read back
 * from OpenGL and compared with the pixels they were made from. BMP files are stored losslessly
 * and must match exactly; JPEG files are compared within bounds, or with another load of the same
 * file. The cases cover row padding and order, the cutting away of black, the choice of reader by
 * extension, and the reading of a JPEG ahead on another thread, which must change neither the
 * pixels nor the text of a fault.
 */
#include "gfx/image_loading.h"
#include "gfx/jpeg_ahead.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/child_process.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

// Each case works in a fresh directory, so that the paths it loads are bare
// file names, as the extension rules are about the whole path.
class ImageLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        open_test_window();
        // The starting directory has to be noted before the change, as TearDown goes back to it.
        // TearDown runs before the fixture's members are destroyed, so the process has left the
        // temporary directory by then.
        startDirectory = std::filesystem::current_path();
        std::filesystem::current_path(directory.path);
    }
    void TearDown() override { std::filesystem::current_path(startDirectory); }

    struct Loaded {
        GLuint name;
        int32_t width;
        int32_t height;
    };

    Loaded load(const std::string& fileName, bool transparent)
    {
        Loaded loaded{};
        load_image_texture(fileName, transparent, loaded.name, loaded.width, loaded.height);
        return loaded;
    }

    TemporaryDirectory directory;
    std::filesystem::path startDirectory;
};

// Compares only the channels the picture has, so with a four-channel texture the alpha is left to
// the caller. Row 0 of the texture must be the picture's top row. A wrong size returns from this
// helper only, and the calling test goes on.
void expect_texture_holds(const TextureImage& texture, const TestPicture& picture, int textureChannels,
                          const std::string& what)
{
    ASSERT_EQ(texture.width, picture.width) << what;
    ASSERT_EQ(texture.height, picture.height) << what;
    for (int32_t row = 0; row < picture.height; ++row)
        for (int32_t column = 0; column < picture.width; ++column)
            for (int channel = 0; channel < picture.channels; ++channel) {
                // Each texel takes textureChannels bytes and the rows follow without padding: in a
                // picture 5 wide read as RGBA, column 2 of row 1 starts at byte 28.
                size_t texel = (size_t(row) * size_t(picture.width) + size_t(column)) * size_t(textureChannels);
                EXPECT_EQ(texture.bytes[texel + size_t(channel)], picture.pixel(column, row)[channel])
                    << what << " column " << column << " row " << row << " channel " << channel;
            }
}

TEST_F(ImageLoading, BmpRowsLineUpAtEveryWidth)
{
    // BMP rows are padded to a multiple of four bytes. Widths 1 to 5 take 3, 6, 9, 12 and 15 bytes
    // and need 1, 2, 3, 0 and 1 bytes of padding, so every possible padding occurs.
    for (int32_t width = 1; width <= 5; ++width) {
        TestPicture picture = distinct_rgb_picture(width, 4);
        std::string fileName = "w" + std::to_string(width) + ".bmp";
        write_whole_file(fileName, bmp_file_bytes(picture));
        const std::string what = "width " + std::to_string(width);

        Loaded opaque = load(fileName, false);
        EXPECT_EQ(opaque.width, width);
        EXPECT_EQ(opaque.height, 4);
        expect_texture_holds(read_texture(opaque.name, GL_RGB), picture, 3, what + " opaque");

        Loaded keyed = load(fileName, true);
        EXPECT_EQ(keyed.width, width);
        EXPECT_EQ(keyed.height, 4);
        TextureImage keyedImage = read_texture(keyed.name, GL_RGBA);
        expect_texture_holds(keyedImage, picture, 4, what + " keyed");
        // Counts on distinct_rgb_picture holding no pure black, which the keyed load would cut
        // away.
        for (size_t texel = 0; texel < size_t(width) * 4; ++texel)
            EXPECT_EQ(keyedImage.bytes[texel * 4 + 3], 255) << what;
    }
}

TEST_F(ImageLoading, ImageMagicksDefaultBmpReadsAsWritten)
{
    TestPicture picture = distinct_rgb_picture(5, 3);
    write_with_convert(picture, "magick.bmp");
    const std::string bytes = read_whole_file("magick.bmp");
    // Makes sure that the file really has the longer header, so that a reader taking the pixels
    // from byte 54 would fail below. The length 8 is passed because the literal holds zero bytes,
    // at which the string would otherwise end.
    ASSERT_EQ(bytes.substr(10, 8), std::string("\x8A\0\0\0\x7C\0\0\0", 8)) << "rows at 138, a 124-byte header";
    Loaded loaded = load("magick.bmp", false);
    EXPECT_EQ(loaded.width, 5);
    EXPECT_EQ(loaded.height, 3);
    expect_texture_holds(read_texture(loaded.name, GL_RGB), picture, 3, "ImageMagick's BMP");
}

TEST_F(ImageLoading, BmpUploadLeavesTheUnpackAlignmentAndTheNewTextureBound)
{
    write_whole_file("three.bmp", bmp_file_bytes(distinct_rgb_picture(3, 3)));
    Loaded loaded = load("three.bmp", false);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // 4 is OpenGL's default. A picture three pixels wide has rows of 9 bytes, so an upload has
    // reason to change the alignment, and a value left changed would affect later uploads.
    EXPECT_EQ(alignment, 4);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), loaded.name);
    GLint magnification = 0;
    GLint minification = 0;
    // These calls ask about whichever texture is bound, so the filters are those of the loaded one
    // only because of the check just above.
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magnification);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minification);
    EXPECT_EQ(magnification, GL_NEAREST);
    EXPECT_EQ(minification, GL_NEAREST);
}

TEST_F(ImageLoading, TheLastStoredBmpRowBecomesTextureRowZero)
{
    TestPicture picture{1, 2, 3, {255, 0, 0, 0, 0, 255}};   // red over blue
    std::string bytes = bmp_file_bytes(picture);
    // The pixels start at 54, after the 14-byte file header and the 40-byte picture header.
    ASSERT_EQ(bytes.substr(54, 3), std::string("\xFF\x00\x00", 3));   // blue, stored first as B, G, R
    write_whole_file("order.bmp", bytes);
    TextureImage texture = read_texture(load("order.bmp", false).name, GL_RGB);
    // Row 0 is in bytes 0 to 2 and row 1 in bytes 3 to 5. Red must come first although the file
    // stores blue first.
    EXPECT_EQ(texture.bytes[0], 255);
    EXPECT_EQ(texture.bytes[2], 0);
    EXPECT_EQ(texture.bytes[3], 0);
    EXPECT_EQ(texture.bytes[5], 255);
}

TEST_F(ImageLoading, KeyedBmpCutsAwayExactBlackOnly)
{
    // Next to the two black pixels stand ones that differ from black by 1 in a single channel, or
    // in all three, so a reader with a tolerance would fail.
    TestPicture picture{4, 2, 3, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0,
                                  255, 255, 255, 0, 0, 0, 1, 1, 1, 128, 0, 64}};
    // The zeros are at texels 0 and 5: the first pixel of the top row and the second of the bottom
    // row.
    const uint8_t alphas[] = {0, 255, 255, 255, 255, 0, 255, 255};
    write_whole_file("keyed.bmp", bmp_file_bytes(picture));
    TextureImage texture = read_texture(load("keyed.bmp", true).name, GL_RGBA);
    expect_texture_holds(texture, picture, 4, "keyed");
    for (size_t texel = 0; texel < 8; ++texel)
        EXPECT_EQ(texture.bytes[texel * 4 + 3], alphas[texel]) << "texel " << texel;
}

TEST_F(ImageLoading, UpperCaseBmpExtensionGoesToTheBmpReader)
{
    // Only the BMP reader keys out black; the decoder would upload plain RGB.
    TestPicture picture{2, 1, 3, {0, 0, 0, 9, 9, 9}};
    write_whole_file("Piece.BMP", bmp_file_bytes(picture));
    TextureImage texture = read_texture(load("Piece.BMP", true).name, GL_RGBA);
    EXPECT_EQ(texture.bytes[3], 0);
    EXPECT_EQ(texture.bytes[7], 255);
}

TEST_F(ImageLoading, JpegTopRowBecomesTextureRowZero)
{
    TestPicture picture{16, 16, 3, {}};
    // The top eight rows are red and the bottom eight blue. JPEG does not keep exact values, so
    // the checks below ask only which colour dominates in the first and the last texel.
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            picture.pixels.insert(picture.pixels.end(), {uint8_t(row < 8 ? 230 : 20), 20, uint8_t(row < 8 ? 20 : 230)});
    write_with_convert(picture, "block.jpg", "", "-quality 100");
    Loaded loaded = load("block.jpg", false);
    EXPECT_EQ(loaded.width, 16);
    EXPECT_EQ(loaded.height, 16);
    TextureImage texture = read_texture(loaded.name, GL_RGB);
    const uint8_t* first = &texture.bytes[0];
    const uint8_t* last = &texture.bytes[texture.bytes.size() - 3];
    EXPECT_GT(first[0], 200);
    EXPECT_LT(first[2], 50);
    EXPECT_LT(last[0], 50);
    EXPECT_GT(last[2], 200);
}

// The picture read ahead on its own thread is the very one read when loaded;
// the read is taken once, by its path only.
TEST_F(ImageLoading, AJpegReadAheadGivesThePixelsOfReadingItWhenLoaded)
{
    write_with_convert(distinct_rgb_picture(40, 24), "ahead.jpg", "", "-quality 90");
    write_with_convert(distinct_rgb_picture(8, 8), "other.jpg", "", "-quality 90");
    // Loaded before any reading ahead is started, so this is the plain way that the later load is
    // compared with.
    const TextureImage readThen = read_texture(load("ahead.jpg", false).name, GL_RGBA);

    start_reading_jpeg_ahead("ahead.jpg");
    JpegPicture unused;
    // Asking for another path must return false and leave the waiting picture in place, or the
    // load below would not find it.
    EXPECT_FALSE(take_jpeg_read_ahead("other.jpg", unused));
    const Loaded readAhead = load("ahead.jpg", false);
    EXPECT_EQ(readAhead.width, 40);
    EXPECT_EQ(readAhead.height, 24);
    EXPECT_EQ(read_texture(readAhead.name, GL_RGBA).bytes, readThen.bytes);
    // The load above has taken the picture, so a second request for the same path finds none.
    EXPECT_FALSE(take_jpeg_read_ahead("ahead.jpg", unused));
}

// A fault found ahead ends the game only when the picture is taken, from
// the taking thread, with the text a read then would have given.
TEST(JpegReadAhead, AFaultEndsTheGameWhenThePictureIsTakenWithItsOwnText)
{
    ChildOutcome outcome = run_in_child(
        [] {
            start_reading_jpeg_ahead("tall.jpg");
            // Gives the other thread time to meet the fault. Had it ended the process by itself,
            // the line below would be missing from standard error.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::fputs("still running\n", stderr);
            JpegPicture picture;
            take_jpeg_read_ahead("tall.jpg", picture);
            // Reached only if taking the picture returns; status 3 then tells this apart from the
            // expected 1.
            std::exit(3);
        },
        [] { write_whole_file("tall.jpg", encoded_picture_claiming("jpg", 1, 30000)); });
    const std::string text = "tall.jpg : image trop grande, plus de 4096 pixels de c\xF4t\xE9";
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.errorFile, text);
    EXPECT_EQ(outcome.standardError, "still running\n" + text + "\n");
}

TEST_F(ImageLoading, GreyJpegBecomesRgb)
{
    // All channels are 150, so the grey version keeps the value. The file holds one channel, which
    // loading has to spread over three; the tolerance of 3 allows for JPEG's losses.
    TestPicture picture{8, 8, 3, std::vector<uint8_t>(8 * 8 * 3, 150)};
    write_with_convert(picture, "grey.jpg", "", "-colorspace Gray -quality 100");
    TextureImage texture = read_texture(load("grey.jpg", false).name, GL_RGB);
    for (size_t texel = 0; texel < 64; ++texel)
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(texture.bytes[texel * 3 + size_t(channel)], 150, 3) << "texel " << texel;
}

TEST_F(ImageLoading, UpperCaseJpgExtensionGoesToTheJpegDecoder)
{
    write_with_convert(distinct_rgb_picture(6, 4), "Bloc2.JPG");
    Loaded loaded = load("Bloc2.JPG", false);
    EXPECT_EQ(loaded.width, 6);
    EXPECT_EQ(loaded.height, 4);
}

}
