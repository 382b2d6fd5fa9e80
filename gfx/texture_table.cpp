#include "gfx/texture_table.h"

#include "common/common.h"
#include "gfx/image_loading.h"

Texture TextureTable[TextureCount];

namespace {

struct GamePicture {
    TextureIndex index;
    const char* path;
    bool transparent;
};

// In the order they are loaded. The blocks are JPEG files, so being
// "transparent" only switches blending on; black is cut away in the BMP files.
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
    texture.transparent = transparent;
}

void load_game_textures()
{
    for (const GamePicture& picture : GamePictures)
        load_texture(TextureTable[picture.index], picture.path, picture.transparent);
}
