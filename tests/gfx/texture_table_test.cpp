#include "gfx/texture_table.h"

#include "tests/gfx/game_pictures.h"
#include "tests/gfx/test_pictures.h"
#include "tests/support/child_process.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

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
    std::filesystem::current_path(startDirectory);

    std::set<GLuint> names;
    for (const GamePictureFile& file : GamePictureFiles) {
        const Texture& texture = TextureTable[file.index];
        EXPECT_NE(texture.name, 0u) << file.path;
        EXPECT_EQ(glIsTexture(texture.name), GL_TRUE) << file.path;
        EXPECT_EQ(texture.width, file.width) << file.path;
        EXPECT_EQ(texture.height, file.height) << file.path;
        EXPECT_EQ(texture.transparent, file.transparent) << file.path;
        names.insert(texture.name);
    }
    EXPECT_EQ(names.size(), 12u);
    for (int unused : {0, 7}) {
        EXPECT_EQ(TextureTable[unused].name, 0u);
        EXPECT_EQ(TextureTable[unused].width, 0);
        EXPECT_EQ(TextureTable[unused].height, 0);
        EXPECT_FALSE(TextureTable[unused].transparent);
    }

    // The transparent BMP pictures carry alpha; the transparent JPEG blocks stay RGB.
    TextureImage player = read_texture(TextureTable[PlayerTexture].name, GL_RGBA);
    GLint playerFormat = 0;
    GLint blockFormat = 0;
    glBindTexture(GL_TEXTURE_2D, TextureTable[PlayerTexture].name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &playerFormat);
    glBindTexture(GL_TEXTURE_2D, TextureTable[BrickBlockTexture].name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &blockFormat);
    EXPECT_GT(playerFormat, 0);
    EXPECT_EQ(blockFormat, 0);
    EXPECT_EQ(player.width, 5);
}

TEST(LoadTexture, CopiesTheFlagAndTheSize)
{
    open_test_window();
    TemporaryDirectory directory;
    std::string path = directory.path + "/sprite.bmp";
    write_whole_file(path, bmp_file_bytes(distinct_rgb_picture(3, 2)));
    for (bool transparent : {false, true}) {
        Texture texture{};
        load_texture(texture, path, transparent);
        EXPECT_NE(texture.name, 0u);
        EXPECT_EQ(texture.width, 3);
        EXPECT_EQ(texture.height, 2);
        EXPECT_EQ(texture.transparent, transparent);
    }
}

}
