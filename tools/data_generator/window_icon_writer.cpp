/*
 * Writes icons of several sizes as one comma-separated list of numbers, to be included in source
 * code. Each image gives its width, its height and then its pixels row by row.
 */
#include "tools/data_generator/window_icon_writer.h"

#include "tools/data_generator/byte_output.h"

#include <cstdint>
#include <string>

namespace {

void put_number(std::string& text, uint32_t number)
{
    text += std::to_string(number) + "u, ";
}

}

void write_window_icon(const std::string& path, const std::vector<RgbaImage>& sizes)
{
    std::string text = "// Made by the data generator: the window icon's _NET_WM_ICON numbers.\n";
    for (const RgbaImage& image : sizes) {
        put_number(text, uint32_t(image.width));
        put_number(text, uint32_t(image.height));
        for (int y = 0; y < image.height; ++y) {
            text += "\n";
            for (int x = 0; x < image.width; ++x) {
                const uint8_t* pixel = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
                // Moves alpha from last place to the top byte: R 16, G 32, B 48, A 255 becomes
                // 0xFF102030. The casts come first because 255 << 24 does not fit an int.
                put_number(text, uint32_t(pixel[3]) << 24 | uint32_t(pixel[0]) << 16 | uint32_t(pixel[1]) << 8 |
                                     pixel[2]);
            }
        }
        text += "\n";
    }
    write_file(path, Bytes(text.begin(), text.end()));
}
