#include "gfx/texture_table.h"

#include "common/common.h"
#include "gfx/file_names.h"
#include "gfx/image_loading.h"
#include "gfx/jpeg_ahead.h"
#include "gfx/picture_files.h"
#include "gfx/picture_size.h"
#include "gfx/texture_upload.h"

Texture TextureTable[TextureCount];

namespace {

struct GamePicture {
    TextureIndex index;
    const char* path;
    bool transparent;
    PictureGroup group;
};

// In the order they are loaded, group by group. Black is cut away in the BMP
// files; the blocks are JPEG files, which have nothing to cut away.
constexpr GamePicture GamePictures[] = {
    {MenuBackgroundTexture, PicturePath::MenuBackground, false, FirstFramePictures},
    {PlayBackgroundTexture, PicturePath::PlayBackground, false, PlayPictures},
    {BrickBlockTexture, PicturePath::BrickBlock, true, PlayPictures},
    {StoneBlockTexture, PicturePath::StoneBlock, true, PlayPictures},
    {PlayerTexture, PicturePath::Player, true, PlayPictures},
    {DynamiteTexture, PicturePath::Dynamite, true, PlayPictures},
    {MushroomTexture, PicturePath::Mushroom, true, PlayPictures},
    {HeavyEnemyTexture, PicturePath::HeavyEnemy, true, PlayPictures},
    {CastleTexture, PicturePath::Castle, true, PlayPictures},
    {BlastTexture, PicturePath::Blast, true, PlayPictures},
    {CoinTexture, PicturePath::Coin, true, PlayPictures},
    {DogTexture, PicturePath::Dog, true, PlayPictures},
};

}

void load_texture(Texture& texture, const std::string& path, bool transparent)
{
    if (!file_exists(path))
        abort_with_message(path);
    texture = Texture{};
    load_image_texture(path, transparent, texture.name, texture.width, texture.height);
    // A picture with nothing cut away looks the same drawn opaque, and the
    // software rasteriser can then skip whatever the quad covers.
    texture.transparent = transparent && texture_has_see_through_texels(texture.name, texture.width, texture.height);
}

void load_picture_group(PictureGroup group)
{
    int64_t pixelsLoaded = 0;
    for (const GamePicture& picture : GamePictures) {
        if (picture.group > group)
            break;
        Texture& texture = TextureTable[picture.index];
        const bool inGroup = picture.group == group;
        if (inGroup)
            load_texture(texture, picture.path, picture.transparent);
        // Each picture is bounded before it is read; the sum, with the
        // groups loaded before, only once it is loaded.
        pixelsLoaded += int64_t(texture.width) * texture.height;
        std::string rejection = inGroup ? game_pictures_size_rejection(picture.path, pixelsLoaded) : "";
        if (!rejection.empty())
            abort_with_message(rejection);
    }
}

void start_reading_picture_group_ahead(PictureGroup group)
{
    for (const GamePicture& picture : GamePictures) {
        if (picture.group == group && loader_extension(picture.path) == "jpg") {
            start_reading_jpeg_ahead(picture.path);
            return;
        }
    }
}

void load_game_textures()
{
    load_picture_group(FirstFramePictures);
    load_picture_group(PlayPictures);
}
