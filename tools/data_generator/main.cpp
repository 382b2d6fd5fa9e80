// Writes the game's pictures, sounds and desktop icons into the folder
// given as the only argument (the build folder, beside the game).

#include "gfx/picture_files.h"
#include "tools/data_generator/bmp_writer.h"
#include "tools/data_generator/designs.h"
#include "tools/data_generator/icon_pixels.h"
#include "tools/data_generator/jpeg_writer.h"
#include "tools/data_generator/png_writer.h"
#include "tools/data_generator/sounds.h"
#include "tools/data_generator/svg_writer.h"
#include "tools/data_generator/wav_writer.h"
#include "tools/data_generator/window_icon_writer.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

struct PictureFile {
    const char* path;     // relative to the output folder
    int width, height;    // the game uses these as collision boxes: they must not drift
    Image (*design)();
};

const PictureFile Pictures[] = {
    {PicturePath::PlayBackground, 1024, 768, play_background},
    {PicturePath::BrickBlock, 64, 64, brick_block},
    {PicturePath::StoneBlock, 64, 64, stone_block},
    {PicturePath::Player, 50, 80, hero_sprite},
    {PicturePath::Dynamite, 32, 64, dynamite_sprite},
    {PicturePath::Mushroom, 64, 64, giant_mushroom_sprite},
    {PicturePath::HeavyEnemy, 64, 112, brute_sprite},
    {PicturePath::Castle, 256, 256, castle_sprite},
    {PicturePath::Blast, 200, 64, energy_blast_sprite},
    {PicturePath::Coin, 64, 64, coin_sprite},
    {PicturePath::Dog, 128, 96, three_headed_dog_sprite},
    {PicturePath::MenuBackground, 1024, 768, menu_background},
};

// 48 px is the smallest size the icon theme asks for.
const int IconSizes[] = {48, 64, 256};

void write_picture(const std::filesystem::path& path, const Image& image)
{
    if (path.extension() == ".bmp")
        write_bmp(path, image);
    else if (path.extension() == ".jpg")
        write_jpeg(path, image);
    else
        throw std::logic_error("no writer for " + path.string());
}

// The design of the slot; every sound the game loads must have one.
SoundDesign design_of(SoundSlot slot)
{
    for (SoundDesign& design : sound_designs())
        if (design.slot == slot)
            return design;
    throw std::logic_error(std::string("no design for ") + sound_file(slot));
}

void write_sound(const std::filesystem::path& folder, const GameSoundFile& file)
{
    const SoundDesign sound = design_of(file.slot);
    try {
        write_wav(folder / file.file, render_notes(sound.notes, sound.rmsLevel));
    } catch (const std::range_error& tooLoud) {
        throw std::range_error(std::string(file.file) + ": " + tooLoud.what());
    }
}

void write_game_data(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder / "Images");
    for (const PictureFile& picture : Pictures) {
        const Image image = picture.design();
        if (image.width != picture.width || image.height != picture.height)
            throw std::logic_error(std::string(picture.path) + " came out at the wrong size");
        write_picture(folder / picture.path, image);
    }

    std::filesystem::create_directories(folder / "icons");
    const Image icon = desktop_icon();
    for (int size : IconSizes)
        write_png(folder / "icons" / ("tarmigo-" + std::to_string(size) + ".png"), keyed_icon(icon, size));
    write_svg_keyed(folder / "icons" / "tarmigo.svg", icon);
    // The window's own icon, at the sizes a taskbar and a window switcher ask for.
    write_window_icon(folder / "icons" / "window_icon.inc", {keyed_icon(icon, 32), keyed_icon(icon, 64)});

    for (const GameSoundFile& file : GameSoundFiles)
        write_sound(folder, file);
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        write_game_data(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << argv[0] << ": " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
