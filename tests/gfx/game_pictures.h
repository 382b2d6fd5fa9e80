#pragma once
// Small stand-ins for the game's twelve pictures, each of its own size,
// so that a test can tell which file went into which record. Like the
// game's sprites, each BMP picture has black to cut away: its top-left pixel.

#include <cstdint>
#include <string>

struct GamePictureFile {
    int index;
    const char* path;
    bool transparent; // as the game asks for it
    bool blended;     // as it is drawn: only a picture with something cut away
    int32_t width;
    int32_t height;
};

extern const GamePictureFile GamePictureFiles[12];

// Writes all twelve under directory/Images/.
void write_game_pictures(const std::string& directory);
