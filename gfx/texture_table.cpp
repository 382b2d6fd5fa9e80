#include "gfx/texture_table.h"

#include "common/common.h"
#include "gfx/image_loading.h"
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
    {PlayBackgroundTexture, "Images/background1.jpg", false},
    {BrickBlockTexture, "Images/Bloc2.jpg", true},
    {StoneBlockTexture, "Images/Bloc3.jpg", true},
    {PlayerTexture, "Images/9Seyia.bmp", true},
    {DynamiteTexture, "Images/Dynamite.bmp", true},
    {MushroomTexture, "Images/champignongeant.bmp", true},
    {HeavyEnemyTexture, "Images/Homere.bmp", true},
    {CastleTexture, "Images/chateau.bmp", true},
    {BlastTexture, "Images/Rasengan.bmp", true},
    {CoinTexture, "Images/Piece.bmp", true},
    {DogTexture, "Images/Cerbere.bmp", true},
    {MenuBackgroundTexture, "Images/backgroundmenu.jpg", false},
};

}

void load_texture(Texture& texture, const std::string& path, bool transparent)
{
    if (!file_exists(path))
        abort_with_message(path);
    load_image_texture(path, transparent, texture.name, texture.width, texture.height);
    // A picture with nothing cut away looks the same drawn opaque, and the
    // software rasteriser can then skip whatever the quad covers.
    texture.transparent = transparent && texture_has_see_through_texels(texture.name);
}

void load_game_textures()
{
    for (const GamePicture& picture : GamePictures)
        load_texture(TextureTable[picture.index], picture.path, picture.transparent);
}
