#include "gfx/texture_table.h"

#include "common/common.h"
#include "gfx/image_loading.h"
#include "gfx/picture_files.h"
#include "gfx/picture_size.h"
#include "gfx/texture_upload.h"

Texture TextureTable[TextureCount];

namespace {

struct GamePicture {
    TextureIndex index;
    const char* path;
    bool transparent;
};

// In the order they are loaded. Black is cut away in the BMP files; the
// blocks are JPEG files, which have nothing to cut away.
constexpr GamePicture GamePictures[] = {
    {PlayBackgroundTexture, PicturePath::PlayBackground, false},
    {BrickBlockTexture, PicturePath::BrickBlock, true},
    {StoneBlockTexture, PicturePath::StoneBlock, true},
    {PlayerTexture, PicturePath::Player, true},
    {DynamiteTexture, PicturePath::Dynamite, true},
    {MushroomTexture, PicturePath::Mushroom, true},
    {HeavyEnemyTexture, PicturePath::HeavyEnemy, true},
    {CastleTexture, PicturePath::Castle, true},
    {BlastTexture, PicturePath::Blast, true},
    {CoinTexture, PicturePath::Coin, true},
    {DogTexture, PicturePath::Dog, true},
    {MenuBackgroundTexture, PicturePath::MenuBackground, false},
};

}

void load_texture(Texture& texture, const std::string& path, bool transparent)
{
    if (!file_exists(path))
        abort_with_message(path);
    load_image_texture(path, transparent, texture.name, texture.width, texture.height);
    // A picture with nothing cut away looks the same drawn opaque, and the
    // software rasteriser can then skip whatever the quad covers.
    texture.transparent = transparent && texture_has_see_through_texels(texture.name, texture.width, texture.height);
}

void load_game_textures()
{
    int64_t pixelsLoaded = 0;
    for (const GamePicture& picture : GamePictures) {
        Texture& texture = TextureTable[picture.index];
        load_texture(texture, picture.path, picture.transparent);
        // Each picture is bounded before it is read; the sum only once it is loaded.
        pixelsLoaded += int64_t(texture.width) * texture.height;
        std::string rejection = game_pictures_size_rejection(picture.path, pixelsLoaded);
        if (!rejection.empty())
            abort_with_message(rejection);
    }
}
