/*
 * Writes small picture files for tests from a table of indices, paths, flags and sizes. BMP files
 * are encoded from bytes in memory, after one pixel is made black, and the others go through
 * write_with_convert().
 */
#include "tests/gfx/game_pictures.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/child_process.h"

#include <algorithm>
#include <filesystem>

// The indices leave out 7, so an entry's position does not give its index.
const GamePictureFile GamePictureFiles[12] = {
    {1, "Images/background1.jpg", false, false, 24, 18},
    {2, "Images/Bloc2.jpg", true, false, 8, 8},
    {3, "Images/Bloc3.jpg", true, false, 16, 8},
    {4, "Images/9Seyia.bmp", true, true, 5, 7},
    {5, "Images/Dynamite.bmp", true, true, 6, 9},
    {6, "Images/champignongeant.bmp", true, true, 7, 3},
    {8, "Images/Homere.bmp", true, true, 9, 11},
    {9, "Images/chateau.bmp", true, true, 10, 12},
    {10, "Images/Rasengan.bmp", true, true, 3, 3},
    {11, "Images/Piece.bmp", true, true, 4, 4},
    {12, "Images/Cerbere.bmp", true, true, 11, 6},
    {13, "Images/backgroundmenu.jpg", false, false, 32, 24},
};

void write_game_pictures(const std::string& directory)
{
    // Directories that already exist are no error, so the same place can be written again.
    std::filesystem::create_directories(directory + "/Images");
    for (const GamePictureFile& file : GamePictureFiles) {
        TestPicture picture = distinct_rgb_picture(file.width, file.height);
        std::string path = directory + "/" + file.path;
        if (std::filesystem::path(path).extension() == ".bmp") {
            // Three bytes make one RGB pixel. It has to be blackened before the picture is encoded
            // in the next step.
            std::fill_n(picture.pixels.begin(), 3, 0);
            write_whole_file(path, bmp_file_bytes(picture));
        } else {
            write_with_convert(picture, path);
        }
    }
}
