#pragma once
// The game's pictures: one fixed table of textures indexed by small integers.

#include "gfx/texture.h"

#include <string>

// Indexes 0 and 7 are never loaded.
enum TextureIndex {
    PlayBackgroundTexture = 1,
    BrickBlockTexture = 2,
    StoneBlockTexture = 3,
    PlayerTexture = 4,
    DynamiteTexture = 5,
    MushroomTexture = 6,
    HeavyEnemyTexture = 8,
    CastleTexture = 9,
    BlastTexture = 10,
    CoinTexture = 11,
    DogTexture = 12,
    MenuBackgroundTexture = 13,
};

constexpr int TextureCount = 14;
extern Texture TextureTable[TextureCount];

void load_texture(Texture& texture, const std::string& path, bool transparent);

// The menu's first frame shows its picture alone: the others can wait
// until that frame is on the screen.
enum PictureGroup {
    FirstFramePictures,
    PlayPictures,
};

// Starts reading the group's first JPEG picture on a thread of its own,
// which load_picture_group then takes (gfx/jpeg_ahead.h): one picture
// ahead, as the first frame shows one.
void start_reading_picture_group_ahead(PictureGroup group);
// Loads the game's pictures of one group; those of the groups before it
// must be loaded already, as their pixels count towards the game's total.
void load_picture_group(PictureGroup group);
// Loads the twelve pictures of the game, group by group.
void load_game_textures();
