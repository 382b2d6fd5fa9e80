#pragma once
// The game's twelve picture files, named once: the texture table loads them,
// the data generator writes them, and the build reads this file for the list
// of pictures to make and install (tools/data_generator/game_data_files.cmake).
// Paths are relative to the working directory; JPEG pictures are opaque,
// and pure black is cut away in the BMP ones.

namespace PicturePath {
// The two backgrounds.
constexpr const char* PlayBackground = "Images/background1.jpg";
constexpr const char* MenuBackground = "Images/backgroundmenu.jpg";
// The level's cells.
constexpr const char* BrickBlock = "Images/Bloc2.jpg";
constexpr const char* StoneBlock = "Images/Bloc3.jpg";
constexpr const char* Coin = "Images/Piece.bmp";
// The player and its blast.
constexpr const char* Player = "Images/9Seyia.bmp";
constexpr const char* Blast = "Images/Rasengan.bmp";
// The other actors.
constexpr const char* Dynamite = "Images/Dynamite.bmp";
constexpr const char* Mushroom = "Images/champignongeant.bmp";
constexpr const char* HeavyEnemy = "Images/Homere.bmp";
constexpr const char* Castle = "Images/chateau.bmp";
constexpr const char* Dog = "Images/Cerbere.bmp";
}
