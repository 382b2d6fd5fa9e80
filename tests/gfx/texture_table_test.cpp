/*
 * Loads pictures from temporary directories and compares the resulting texture records, and the GL
 * textures behind them, with what was written. One test runs the whole start-up list and checks
 * the rows of TextureTable; the other calls load_texture on single files to see when a blending
 * request is honoured. Both open the test window first, as creating textures needs a GL context.
 */
#include "gfx/texture_table.h"

#include "tests/gfx/game_pictures.h"
#include "tests/gfx/test_pictures.h"
#include "tests/support/child_process.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

TEST(GameTextures, EveryRowLandsInItsRecord)
{
    open_test_window();
    TemporaryDirectory directory;
    write_game_pictures(directory.path);
    // The start-up list names its files relative to the working directory.
    std::filesystem::path startDirectory = std::filesystem::current_path();
    std::filesystem::current_path(directory.path);
    load_game_textures();
    // Changed back before the checks, so that relative paths used later do not resolve inside the
    // temporary directory.
    std::filesystem::current_path(startDirectory);

    std::set<GLuint> names;
    for (const GamePictureFile& file : GamePictureFiles) {
        const Texture& texture = TextureTable[file.index];
        EXPECT_NE(texture.name, 0u) << file.path;
        EXPECT_EQ(glIsTexture(texture.name), GL_TRUE) << file.path;
        EXPECT_EQ(texture.width, file.width) << file.path;
        EXPECT_EQ(texture.height, file.height) << file.path;
        EXPECT_EQ(texture.transparent, file.blended) << file.path;
        names.insert(texture.name);
    }
    // The set drops duplicates, so 12 names mean that no two rows share a texture.
    EXPECT_EQ(names.size(), 12u);
    // The list fills no row 0 or 7, and loading the others must leave these two zeroed.
    for (int unused : {0, 7}) {
        EXPECT_EQ(TextureTable[unused].name, 0u);
        EXPECT_EQ(TextureTable[unused].width, 0);
        EXPECT_EQ(TextureTable[unused].height, 0);
        EXPECT_FALSE(TextureTable[unused].transparent);
    }

    // Every picture carries alpha, which the software rasteriser samples
    // sooner; the JPEG blocks, with nothing to cut away, are opaque throughout.
    TextureImage player = read_texture(TextureTable[PlayerTexture].name, GL_RGBA);
    TextureImage block = read_texture(TextureTable[BrickBlockTexture].name, GL_RGBA);
    for (int index : {PlayerTexture, BrickBlockTexture, PlayBackgroundTexture}) {
        GLint alphaBits = 0;
        glBindTexture(GL_TEXTURE_2D, TextureTable[index].name);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alphaBits);
        EXPECT_GT(alphaBits, 0) << index;
    }
    // Four bytes a texel, so alpha sits at 3, 7, 11 and so on, and alpha / 4 gives the texel: byte
    // 7 belongs to texel 1. ASSERT stops at the first bad one instead of reporting them all.
    for (size_t alpha = 3; alpha < block.bytes.size(); alpha += 4)
        ASSERT_EQ(block.bytes[alpha], 255) << "texel " << alpha / 4;
    EXPECT_EQ(player.width, 5);
}

// Blending is asked for by the caller and kept only where some pixel is see-through.
TEST(LoadTexture, BlendsOnlyAPictureWithSomethingCutAway)
{
    open_test_window();
    TemporaryDirectory directory;
    TestPicture holed = distinct_rgb_picture(3, 2);
    // Three bytes from offset 3 are the second pixel, which turns black; whole.bmp below is the
    // same picture without that change.
    std::fill_n(holed.pixels.begin() + 3, 3, 0);
    write_whole_file(directory.path + "/holed.bmp", bmp_file_bytes(holed));
    write_whole_file(directory.path + "/whole.bmp", bmp_file_bytes(distinct_rgb_picture(3, 2)));
    write_with_convert(holed, directory.path + "/holed.jpg");

    struct BlendCase {
        const char* file;
        int32_t width;
        bool asked;
        bool blended;
    };
    // Each BMP case differs from the first in one thing, the request or the black pixel, and
    // either alone is enough to leave the texture opaque. The JPEG made from the holed picture has
    // to stay opaque although blending is asked for.
    const BlendCase cases[] = {
        {"holed.bmp", 3, true, true}, {"holed.bmp", 3, false, false}, {"whole.bmp", 3, true, false},
        {"holed.jpg", 3, true, false},
    };
    for (const BlendCase& c : cases) {
        const std::string what = std::string(c.file) + (c.asked ? " asked to blend" : " opaque");
        // GL's default is 4, so a loader that went back to the default instead of the caller's
        // value would be caught.
        glPixelStorei(GL_PACK_ALIGNMENT, 8);
        Texture texture{};
        load_texture(texture, directory.path + "/" + c.file, c.asked);
        EXPECT_NE(texture.name, 0u) << what;
        EXPECT_EQ(texture.width, c.width) << what;
        EXPECT_EQ(texture.transparent, c.blended) << what;
        // The new texture stays bound and the pixel store as it was.
        GLint bound = 0;
        GLint packAlignment = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
        EXPECT_EQ(GLuint(bound), texture.name) << what;
        EXPECT_EQ(packAlignment, 8) << what;
    }
}

}
