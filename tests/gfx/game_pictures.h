#pragma once
// Small stand-ins for the game's twelve pictures, each of its own size,
// so that a test can tell which file went into which record.

#include <cstdint>
#include <string>

struct GamePictureFile {
    int index;
    const char* path;
    bool transparent;
    int32_t width;
    int32_t height;
};

extern const GamePictureFile GamePictureFiles[12];

// Writes all twelve under directory/Images/.
void write_game_pictures(const std::string& directory);
