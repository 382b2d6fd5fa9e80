#include "gfx/texture_table.h"

#include "common/common.h"
#include "gfx/file_names.h"
#include "gfx/image_loading.h"
#include "gfx/jpeg_ahead.h"
#include "gfx/jpeg_frame_upload.h"
#include "gfx/picture_files.h"
#include "gfx/picture_size.h"
#include "gfx/texture_upload.h"

Texture TextureTable[TextureCount];

namespace {

// How a picture is drawn, which decides how it is held.
enum class PictureUse {
    Opaque,      // nothing cut away
    CutAway,     // black is see-through
    Background,  // a JPEG picture under what moves in play (gfx/jpeg_frame_upload.h)
};

struct GamePicture {
    TextureIndex index;
    const char* path;
    PictureUse use;
    PictureGroup group;
};

// In the order they are loaded, group by group. Black is cut away in the BMP
// files; the blocks are JPEG files, which have nothing to cut away. The
// menu's background is drawn into the menu's picture, and drawn no more.
constexpr GamePicture GamePictures[] = {
    {MenuBackgroundTexture, PicturePath::MenuBackground, PictureUse::Opaque, FirstFramePictures},
    {PlayBackgroundTexture, PicturePath::PlayBackground, PictureUse::Background, PlayPictures},
    {BrickBlockTexture, PicturePath::BrickBlock, PictureUse::CutAway, PlayPictures},
    {StoneBlockTexture, PicturePath::StoneBlock, PictureUse::CutAway, PlayPictures},
    {PlayerTexture, PicturePath::Player, PictureUse::CutAway, PlayPictures},
    {DynamiteTexture, PicturePath::Dynamite, PictureUse::CutAway, PlayPictures},
    {MushroomTexture, PicturePath::Mushroom, PictureUse::CutAway, PlayPictures},
    {HeavyEnemyTexture, PicturePath::HeavyEnemy, PictureUse::CutAway, PlayPictures},
    {CastleTexture, PicturePath::Castle, PictureUse::CutAway, PlayPictures},
    {BlastTexture, PicturePath::Blast, PictureUse::CutAway, PlayPictures},
    {CoinTexture, PicturePath::Coin, PictureUse::CutAway, PlayPictures},
    {DogTexture, PicturePath::Dog, PictureUse::CutAway, PlayPictures},
};

void load_game_picture(Texture& texture, const GamePicture& picture)
{
    if (picture.use != PictureUse::Background) {
        load_texture(texture, picture.path, picture.use == PictureUse::CutAway);
        return;
    }
    if (!file_exists(picture.path))
        abort_with_message(picture.path);
    texture = upload_jpeg_frame_picture(picture.path);
}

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
            load_game_picture(texture, picture);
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
